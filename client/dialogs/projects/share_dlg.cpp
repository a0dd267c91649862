#include "client/dialogs/projects/share_dlg.h"

#include "client/core/model/database_path.h"
#include "client/dialogs/controls/messages.h"
#include "client/dialogs/options/file_groups.h"
#include "client/dialogs/projects/create_project_dlg.h"

namespace ryx {

CShareDlg::CShareDlg(const ProjectTree& tree, QString target, bool canBranch, QWidget* parent)
    : Dialog("shareDlg", tr("Share with %1").arg(target), parent),
      tree_(tree),
      target_(std::move(target)),
      projects_(new ProjectTreeView(tree)),
      types_(ComboBox("fileTypes", {tr("All Files (*.*)"), tr("C++ (*.cpp; *.c; *.h)"), tr("Java (*.java)"),
                                    tr("HTML (*.html; *.htm)")})) {
    QDialogButtonBox* buttons =
        SetBody({Grow(Row({Grow(Labelled(tr("&Projects:"), projects_)),
                           Column({Labelled(tr("List files of &type:"), types_), recursive_, branch_, Stretch()})})),
                 Grow(chooser_)});
    buttons->button(QDialogButtonBox::Cancel)->setDefault(true);
    branch_->setEnabled(canBranch);
    SetInitialSize(80, 32);
    projects_->SelectParentOf(target_);

    // Queued, so that the opener has connected its slots, and the tree is not in the middle of a change.
    connect(projects_, &ProjectTreeView::projectSelected, this, &CShareDlg::OnProjectSelected, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &CShareDlg::OnProjectSelected, Qt::QueuedConnection);
    connect(&tree, &ProjectTree::filesChanged, this, &CShareDlg::ListFiles);
    connect(&tree, &ProjectTree::reloaded, this, &CShareDlg::ListFiles);
    connect(types_, &QComboBox::currentIndexChanged, this, &CShareDlg::ListFiles);
    connect(chooser_, &FileChooser::chosenChanged, this,
            [this] { recursive_->setEnabled(chooser_->Chosen().empty()); });
}

void CShareDlg::accept() {
    if (!chooser_->Chosen().empty()) {
        emit shareFilesRequested(chooser_->Chosen(), branch_->isChecked());
    } else if (!ShareProject()) {
        return;
    }
    Dialog::accept();
}

void CShareDlg::OnProjectSelected() {
    ListFiles();
    const CProjectRecord* project = tree_.FindProjectItem(projects_->GetCurrentProjectPath());
    if (project && !project->fileListLoaded) emit fileListNeeded(project->GetProjectPath());
}

void CShareDlg::ListFiles() {
    const QString path = projects_->GetCurrentProjectPath();
    const CProjectRecord* project = tree_.FindProjectItem(path);
    const CProjectRecord* target = tree_.FindProjectItem(target_);
    QStringList names = project && project->fileListLoaded ? project->FileNames() : QStringList();
    names.removeIf([&](const QString& name) { return target && target->FindFile(name); });
    chooser_->Offer(path, FilterFileNames(names, types_->currentText()));
}

bool CShareDlg::ShareProject() {
    const QString project = projects_->GetCurrentProjectPath();
    if (recursive_->isChecked() && IsWithinProject(target_, project)) {
        ShowMessage(this, tr("You may not recursively share a project into a child project"));
        return false;
    }
    const QString name = SplitAtLastSeparator(project).name;
    CCreateProjectDlg dialog(tr("Share Project"), name, this);
    if (dialog.Run()) {
        emit shareProjectRequested(project, {.newName = dialog.Name() == name ? QString() : dialog.Name(),
                                             .branch = branch_->isChecked(),
                                             .recursive = recursive_->isChecked()});
    }
    return true;
}

}  // namespace ryx
