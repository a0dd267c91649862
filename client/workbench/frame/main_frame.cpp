#include "client/workbench/frame/main_frame.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>

#include "client/dialogs/controls/icons.h"
#include "client/dialogs/controls/messages.h"
#include "client/workbench/commands/connect_commands.h"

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
    const QString project = panes_->GetSelectedProjectPath();
    if (!project.isEmpty()) session_.NoteSelectedProject(project, true);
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
    if (x() <= 0 || y() <= 0 || width() <= kTooSmall || height() <= kTooSmall) return;
    settings_.Set(kWindowLeft, x());
    settings_.Set(kWindowTop, y());
    settings_.Set(kWindowRight, x() + width());
    settings_.Set(kWindowBottom, y() + height());
    panes_->FileView().List().StoreColumnWidths();
}

}  // namespace ryx
