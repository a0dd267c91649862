#include "client/workbench/frame/main_frame.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>

#include "client/dialogs/controls/icons.h"
#include "client/dialogs/controls/messages.h"
#include "client/dialogs/help/help_dialogs.h"
#include "client/dialogs/options/options_dlg.h"
#include "client/workbench/commands/connect_commands.h"
#include "client/workbench/commands/tool_commands.h"

namespace ryx {
namespace {

// A window of this width or height, or less, is not worth coming back to.
constexpr int kTooSmall = 250;

}  // namespace

CMainFrame::CMainFrame(CRyxApp& app)
    : settings_(app.settings),
      user_(*this),
      session_(app, user_),
      panes_(new Panes(session_)),
      timers_(session_, this),
      actions_(*this, [this] { return CurrentSelection(); }),
      context_{session_, settings_, this, dialogs_, [this] { return CurrentSelection(); }} {
    setObjectName("mainFrame");
    setWindowTitle(kProductName);
    setWindowIcon(Icon("ryx"));
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(panes_);
    RestorePlacement();

    AddMenuBar(*this, actions_);
    AddToolBar(*this, actions_);
    AddContextMenu(panes_->ProjectView(), ContextMenu::Project);
    AddContextMenu(panes_->FileView().FolderLabel(), ContextMenu::WorkingFolder);
    AddContextMenu(panes_->FileView().List(), ContextMenu::Files);
    AddKeys();
    BindCommands();
    BindStructureCommands();
    BindInspectingCommands();
    BindToolCommands();
    FollowSession();

    panes_->FocusPane(Panes::Pane::Tree);
    actions_.Update();
}

CMainFrame::~CMainFrame() {
    // Qt would delete the child widgets only after the session, whose tree they show.
    session_.Disconnect();
    qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
    delete panes_;
}

void CMainFrame::Start() {
    show();
    AutoConnect(context_);
}

void CMainFrame::ApplyOptions() {
    timers_.ApplySettings();
    panes_->ApplySettings();
}

Selection CMainFrame::CurrentSelection() const {
    const ServerCapabilities& server = session_.App().capabilities;
    Selection selection{.connected = session_.IsConnected(),
                        .idle = !session_.IsBusy(),
                        .vss6Build = server.vss6Build,
                        .bugTracking = server.bugTracking,
                        .historyOpen = dialogs_.Find(Modeless::History) != nullptr,
                        .propertiesOpen = dialogs_.Find(Modeless::Properties) != nullptr,
                        .shareOpen = dialogs_.Find(Modeless::Share) != nullptr,
                        .searchResultsOpen = dialogs_.Find(Modeless::SearchResults) != nullptr,
                        .tree = panes_->ActivePane() == Panes::Pane::Tree,
                        .project = panes_->GetSelectedProjectPath(),
                        .files = panes_->FileView().List().SelectedNames()};
    selection.Describe(context_.session.Tree(), session_.Login().userName);
    return selection;
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) panes_->Resume();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    session_.Disconnect();
    if (const QString project = panes_->GetSelectedProjectPath(); !project.isEmpty()) {
        // Waits, as a command does, for another program to let go of the cache; the user may give up.
        const BusyShare busy = session_.BeginBusy();
        session_.NoteSelectedProject(project, true);
    }
    StorePlacement();
    dialogs_.CloseAll();
    QMainWindow::closeEvent(event);
}

void CMainFrame::BindCommands() {
    using enum Command;
    actions_.Bind(Connect, [this] { PromptConnect(context_); });
    actions_.Bind(Stop, [this] { session_.StopOperation(); });
    actions_.Bind(SetWorkingFolder, [this] { context_.SetWorkingFolder(CurrentSelection().project); });
    actions_.Bind(Exit, [this] { close(); });
    actions_.Bind(RefreshFileList, [this] { panes_->RefreshFileList(); });
    actions_.Bind(RefreshProjectTree, [this] {
        const QString project = panes_->GetSelectedProjectPath();
        if (!project.isEmpty()) session_.RequestProjectTree(project);
    });
    actions_.Bind(ClearStatusWindow, [this] { panes_->StatusWindow().Clear(); });
    actions_.Bind(GetLatestVersion, [this] { get_.OnGetLatestVersion(); });
    actions_.Bind(CheckOut, [this] { get_.OnCheckOut(); });
    actions_.Bind(CheckIn, [this] { checkIn_.OnCheckIn(); });
    actions_.Bind(UndoCheckOut, [this] { undo_.OnUndoCheckOut(); });
}

void CMainFrame::BindStructureCommands() {
    actions_.Bind(Command::CreateProject, [this] { add_.OnCreateProject(); });
    actions_.Bind(Command::AddFiles, [this] { add_.OnAddFiles(); });
    actions_.Bind(Command::Delete, [this] { structure_.OnDelete(); });
    actions_.Bind(Command::Rename, [this] { structure_.OnRename(); });
    actions_.Bind(Command::Move, [this] { structure_.OnMove(); });
    actions_.Bind(Command::Label, [this] { structure_.OnLabel(); });
    actions_.Bind(Command::Share, [this] { structure_.OnShare(); });
    actions_.Bind(Command::Branch, [this] { structure_.OnBranch(); });
    actions_.Bind(Command::WebDeploy, [this] { structure_.OnWebDeploy(); });
    actions_.Bind(Command::CloakProject, [this] { structure_.OnCloakProject(); });

    const auto addDropped = [this](const QStringList& paths, const QString& project) {
        context_.WhenReady([=, this] {
            if (add_.AddDropped(project, paths)) panes_->ProjectView().SelectProject(project);
        });
    };
    connect(&panes_->ProjectView(), &CVermProjectView::pathsDropped, this, addDropped);
    connect(&panes_->FileView(), &CVermFileView::pathsDropped, this,
            [=, this](const QStringList& paths) { addDropped(paths, panes_->GetSelectedProjectPath()); });
}

void CMainFrame::BindInspectingCommands() {
    using enum Command;
    for (const Command command : {ViewFile, ViewButton}) actions_.Bind(command, [this] { view_.OnViewFile(); });
    for (const Command command : {EditFile, EditButton}) actions_.Bind(command, [this] { view_.OnEditFile(); });
    actions_.Bind(ShowDifferences, [this] { compare_.OnShowDifferences(); });
    actions_.Bind(ShowMerge, [this] { compare_.OnShowMerge(); });
    actions_.Bind(ResolveStatus, [this] { compare_.OnResolveStatus(); });
    actions_.Bind(ShowHistory, [this] { history_.OnShowHistory(); });
    actions_.Bind(StatusSearch, [this] { search_.OnStatusSearch(); });
    actions_.Bind(Properties, [this] { OnProperties(context_); });

    connect(&panes_->FileView(), &CVermFileView::fileDoubleClicked, this, [this] { view_.OnDoubleClick(); });
    connect(&checkIn_, &CheckInCommands::diffRequested, this,
            [this](const QString& project, const QString& name) { compare_.ShowDifferences(project, name); });
    connect(&session_, &Session::unmergedFilesRequested, this,
            [this](const std::vector<FoundFile>& files) { search_.ShowResults(files, status::kNeedsMerge); });
}

void CMainFrame::BindToolCommands() {
    using enum Command;
    actions_.Bind(ChangePassword, [this] { OnChangePassword(context_); });
    actions_.Bind(ShowMyOpenBugs, [this] { OnShowMyOpenBugs(context_); });
    actions_.Bind(ExploreWorkingFolder, [this] { OnExploreWorkingFolder(context_); });
    actions_.Bind(CopyToClipboard, [this] { OnCopyToClipboard(context_); });
    actions_.Bind(UsersGuide, [this] { OnUsersGuide(context_); });
    actions_.Bind(Support, [this] { CSupportDlg(this).Run(); });
    actions_.Bind(About, [this] { CAboutDlg(this).Run(); });
    actions_.Bind(Options, [this] {
        if (COptionsDlg(session_.App(), this).Run()) ApplyOptions();
    });

    connect(&checkIn_, &CheckInCommands::bugListRequested, this, [this] { OnShowMyOpenBugs(context_); });
}

void CMainFrame::AddKeys() {
    new QShortcut(Qt::CTRL | Qt::Key_L, this, panes_, &Panes::SelectAllFiles);
    new QShortcut(Qt::Key_F6, this, this, [this] { focusNextChild(); });
    new QShortcut(Qt::SHIFT | Qt::Key_F6, this, this, [this] { focusPreviousChild(); });
    setTabOrder(&panes_->ProjectView(), &panes_->FileView().List());
    setTabOrder(&panes_->FileView().List(), &panes_->StatusWindow());
}

void CMainFrame::AddContextMenu(QWidget& widget, ContextMenu kind) {
    widget.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&widget, &QWidget::customContextMenuRequested, this, [this, &widget, kind](const QPoint& position) {
        if (session_.IsBusy() || (kind == ContextMenu::Files && !panes_->FileView().List().HasSelection())) return;
        const auto* area = qobject_cast<QAbstractScrollArea*>(&widget);
        actions_.Update();
        PopUpContextMenu(kind, *this, actions_, (area ? area->viewport() : &widget)->mapToGlobal(position));
    });
}

void CMainFrame::FollowSession() {
    connect(&user_, &WindowUser::statusLineAdded, &panes_->StatusWindow(), &CVermMessageView::AddLine);
    connect(&user_, &WindowUser::progressChanged, &panes_->FileView(), &CVermFileView::SetProgress);

    connect(panes_, &Panes::selectionChanged, &actions_, &CommandActions::UpdateSoon);
    connect(&dialogs_, &ModelessDialogs::changed, &actions_, &CommandActions::UpdateSoon);
    connect(&session_, &Session::connectedChanged, &actions_, &CommandActions::UpdateSoon);
    connect(&session_, &Session::busyChanged, &actions_, &CommandActions::UpdateSoon);
    connect(&session_, &Session::busyChanged, this,
            [this](bool busy) { busy ? setCursor(Qt::WaitCursor) : unsetCursor(); });
    connect(&session_, &Session::loggedIn, this, &CMainFrame::OnLoggedIn);

    connect(&timers_, &SessionTimers::refreshDue, this, [this] {
        if (const std::optional<BusyShare> busy = session_.TryBeginBusy()) panes_->RefreshFileList();
    });
}

void CMainFrame::OnLoggedIn() {
    const Credentials& login = session_.Login();
    setWindowTitle(QString("%1 - %2 -- %3, %4")
                       .arg(kProductName, session_.Server().Text(), login.database.name, login.database.alias));
    // The open dialogs name paths of the last database, and a typed comment is worth keeping only for that one.
    const QString key = windowTitle() + '\n' + login.userName;
    if (std::exchange(loginKey_, key) != key) dialogs_.CloseAll();
}

void CMainFrame::RestorePlacement() {
    const QPoint topLeft(settings_.Get(kWindowLeft), settings_.Get(kWindowTop));
    int right = settings_.Get(kWindowRight);
    // Until the user has sized it, the window is wide enough for every column.
    if (right == kWindowRight.fallback && topLeft.x() == kWindowLeft.fallback) {
        right = std::max(right, std::min(topLeft.x() + panes_->FittingWidth(), screen()->availableGeometry().right()));
    }
    resize(right - topLeft.x(), settings_.Get(kWindowBottom) - topLeft.y());
    // The screen that it was on may be gone.
    if (QGuiApplication::screenAt(topLeft)) move(topLeft);
}

void CMainFrame::StorePlacement() {
    panes_->StoreSizes();
    // The widths are the user's whatever the placement, and some desktops always place the window at 0, 0.
    panes_->FileView().List().StoreColumnWidths();
    if (x() <= 0 || y() <= 0 || width() <= kTooSmall || height() <= kTooSmall) return;
    settings_.Set(kWindowLeft, x());
    settings_.Set(kWindowTop, y());
    settings_.Set(kWindowRight, x() + width());
    settings_.Set(kWindowBottom, y() + height());
}

}  // namespace ryx
