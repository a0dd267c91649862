#include "scc/dialogs/project_browse_dlg.h"

#include <QLabel>
#include <QPushButton>

#include "client/core/model/database_path.h"
#include "client/dialogs/controls/layout.h"
#include "client/dialogs/controls/messages.h"
#include "client/dialogs/projects/set_working_folder_dlg.h"

namespace scc {

using namespace ryx;

CProjectBrowseDlg::CProjectBrowseDlg(const ProjectTree& tree, const Preset& preset, QWidget* parent)
    : Dialog("projectBrowseDlg", tr("Telvaro - Add/Connect to SourceSafe Project"), parent),
      projects_(Named("projects", new ProjectTreeView(tree))),
      projectName_(LineEdit("projectName", preset.projectName)),
      folder_(LineEdit("folder", preset.folder)) {
    QLabel* selected = WrappedLabel({}, "selectedProject");
    QPushButton* refresh = PushButton("refresh", tr("&Refresh Project Tree"));
    QPushButton* browse = PushButton("browse", tr("&Browse..."));
    SetBody({Grow(projects_), Row({Grow(selected), refresh}),
             Form({{tr("&Project:"), projectName_}, {tr("&Working Folder:"), Row({Grow(folder_), browse})}})});
    SetInitialSize(72, 26);
    projectName_->setEnabled(preset.mayNameProject);
    folder_->setEnabled(preset.mayChangeFolder);
    browse->setEnabled(preset.mayChangeFolder);

    const bool folderFollows = preset.mayChangeFolder && preset.folder.isEmpty();
    const auto showProject = [=, this, &tree](const QString& path) {
        selected->setText(path);
        if (folderFollows) folder_->setText(tree.GetProjectWorkingFolder(path));
    };
    connect(projects_, &ProjectTreeView::projectSelected, this, showProject);
    connect(refresh, &QPushButton::clicked, this, &CProjectBrowseDlg::refreshRequested);
    connect(browse, &QPushButton::clicked, this, &CProjectBrowseDlg::BrowseForFolder);
    showProject(projects_->GetCurrentProjectPath());
}

QString CProjectBrowseDlg::Project() const {
    // Where the IDE may not name a project, the one chosen must be one that exists.
    const QString name = projectName_->isEnabled() ? projectName_->text() : QString();
    return NormalizeDatabasePath(JoinDatabasePath(projects_->GetCurrentProjectPath(), name));
}

QString CProjectBrowseDlg::Folder() const {
    return folder_->text().isEmpty() ? QString() : AbsoluteFolder(folder_->text());
}

bool CProjectBrowseDlg::Validate() {
    if (!projectName_->isEnabled()) return true;
    if (IsSafeDatabasePath(Project())) return CheckWireText({projectName_});
    ShowMessage(this, tr("Illegal project name"));
    projectName_->setFocus();
    return false;
}

void CProjectBrowseDlg::BrowseForFolder() {
    CSetWorkingFolderDlg dialog(Folder(), this);
    if (dialog.Run()) folder_->setText(dialog.Folder());
}

}  // namespace scc
