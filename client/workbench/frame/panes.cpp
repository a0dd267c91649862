#include "client/workbench/frame/panes.h"

#include <algorithm>

#include <QHeaderView>
#include <QScrollBar>

namespace ryx {
namespace {

constexpr int kSmallestPane = 32;

// The first pane keeps its size, and the second takes the rest.
void Split(QSplitter& splitter, QWidget* first, QWidget* second, int firstSize) {
    splitter.setChildrenCollapsible(false);
    splitter.addWidget(first);
    splitter.addWidget(second);
    splitter.setStretchFactor(1, 1);
    splitter.setSizes({std::max(firstSize, kSmallestPane), 1});
}

}  // namespace

Panes::Panes(Session& session)
    : QSplitter(Qt::Vertical),
      session_(session),
      projects_(new CVermProjectView(session.Tree())),
      files_(new CVermFileView(session.Tree(), session.App().settings)),
      messages_(new CVermMessageView) {
    const Settings& settings = session.App().settings;
    auto* upper = new QSplitter;
    Split(*upper, projects_, files_, settings.Get(kTreeViewWidth));
    Split(*this, upper, messages_, settings.Get(kTreeViewHeight));
    ApplySettings();

    CFileListCtrl& list = files_->List();
    connect(projects_, &CVermProjectView::focused, this, [this] { SetActivePane(Pane::Tree); });
    connect(&list, &CFileListCtrl::focused, this, [this] { SetActivePane(Pane::List); });
    connect(projects_, &CVermProjectView::projectSelected, this, &Panes::ShowSelectedProject);
    connect(&list, &CFileListCtrl::selectedRowsChanged, this, &Panes::selectionChanged);
    connect(&list.Files(), &QAbstractItemModel::dataChanged, this, &Panes::selectionChanged);

    connect(&session.Tree(), &ProjectTree::projectChanged, this, &Panes::ShowWorkingFolder);
    connect(&session.Tree(), &ProjectTree::reloaded, this, &Panes::ShowWorkingFolder);
    connect(&session, &Session::busyChanged, this, &Panes::FollowSession);
    connect(&session, &Session::connectedChanged, this, &Panes::FollowSession);
    connect(&session, &Session::loggedIn, this, [this] { treeReady_ = false; });
    connect(&session, &Session::treeReady, this, [this](const QString& project) {
        projects_->SelectProject(project);
        treeReady_ = true;
        ShowSelectedProject();
    });
}

void Panes::FocusPane(Pane pane) {
    SetActivePane(pane);
    pane == Pane::List ? files_->setFocus() : projects_->setFocus();
}

void Panes::SelectAllFiles() {
    // With the tree still active, the next command would act on the whole project instead.
    FocusPane(Pane::List);
    files_->List().selectAll();
}

void Panes::RefreshFileList() {
    const QString project = GetSelectedProjectPath();
    if (!project.isEmpty()) session_.RequestFileList(project);
}

void Panes::Resume() {
    if (!treeReady_) return;
    const std::optional<BusyShare> busy = session_.TryBeginBusy();
    files_->List().Files().UpdateProjectRows();
    if (busy && busy->Reloaded()) RefreshFileList();
}

void Panes::ApplySettings() {
    messages_->SetMaxLines(session_.App().settings.Get(kStatusLines));
    files_->List().ApplyColumnSettings();
}

void Panes::StoreSizes() {
    session_.App().settings.Set(kTreeViewWidth, projects_->width());
    session_.App().settings.Set(kTreeViewHeight, projects_->height());
}

int Panes::FittingWidth() const {
    const CFileListCtrl& list = files_->List();
    return session_.App().settings.Get(kTreeViewWidth) + handleWidth() + 2 * list.frameWidth() +
           list.header()->length() + list.verticalScrollBar()->sizeHint().width();
}

void Panes::SetActivePane(Pane pane) {
    if (std::exchange(active_, pane) == pane) return;
    pane == Pane::Tree ? files_->List().RememberSelection() : files_->List().RestoreSelection();
    emit selectionChanged();
}

void Panes::ShowSelectedProject() {
    const QString project = GetSelectedProjectPath();
    files_->List().Files().ShowProject(project, session_.Files().userName);
    ShowWorkingFolder();
    // While a tree is being loaded its root is selected, which is not the selection to remember.
    if (!treeReady_ || project.isEmpty()) return;

    session_.NoteSelectedProject(project);
    session_.WhenIdle([this, project] {
        const CProjectRecord* record = session_.Tree().FindProjectItem(project);
        if (record && !record->fileListLoaded && project == GetSelectedProjectPath()) session_.RequestFileList(project);
    });
}

void Panes::ShowWorkingFolder() {
    files_->SetWorkingFolderText(session_.Tree().GetProjectWorkingFolder(GetSelectedProjectPath()));
    emit selectionChanged();
}

void Panes::FollowSession() {
    const bool busy = session_.IsBusy();
    projects_->SetBusy(busy);
    files_->List().SetBusy(busy);
    projects_->viewport()->setAcceptDrops(session_.IsConnected() && !busy);
    files_->setAcceptDrops(session_.IsConnected() && !busy);
    messages_->viewport()->setCursor(busy ? Qt::WaitCursor : Qt::IBeamCursor);
    if (!busy) files_->List().Files().Flush();
}

}  // namespace ryx
