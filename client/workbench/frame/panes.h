#pragma once

#include <QSplitter>

#include "client/core/session/session.h"
#include "client/workbench/views/verm_file_view.h"
#include "client/workbench/views/verm_message_view.h"
#include "client/workbench/views/verm_project_view.h"

namespace ryx {

// The three views in their splitters. Keeps the file list on the selected project, and knows which of the two
// commands act on.
class Panes : public QSplitter {
    Q_OBJECT

public:
    enum class Pane { Tree, List };

    explicit Panes(Session& session);

    CVermProjectView& ProjectView() const { return *projects_; }
    CVermFileView& FileView() const { return *files_; }
    CVermMessageView& StatusWindow() const { return *messages_; }
    const QString& GetSelectedProjectPath() const { return projects_->GetCurrentProjectPath(); }

    Pane ActivePane() const { return active_; }
    void FocusPane(Pane pane);
    void SelectAllFiles();

    void RefreshFileList();
    // Picks up what other programs have done to the cache and to the working folder.
    void Resume();
    void ApplySettings();
    void StoreSizes();
    // What the tree and all the columns of the file list need.
    int FittingWidth() const;

signals:
    // Of the project, the files, their rows or the active pane.
    void selectionChanged();

private:
    void SetActivePane(Pane pane);
    void ShowSelectedProject();
    void ShowWorkingFolder();
    void FollowSession();

    Session& session_;
    CVermProjectView* projects_;
    CVermFileView* files_;
    CVermMessageView* messages_;
    Pane active_ = Pane::Tree;
    bool treeReady_ = false;
};

}  // namespace ryx
