#include "client/dialogs/projects/move_dlg.h"

#include "client/core/model/database_path.h"

namespace ryx {
namespace {

QString Caption(const QString& project, const QStringList& files) {
    if (files.size() > 1) return CMoveDlg::tr("Move Multiple");
    return CMoveDlg::tr("Move %1").arg(files.isEmpty() ? project : JoinDatabasePath(project, files.front()));
}

}  // namespace

CMoveDlg::CMoveDlg(const ProjectTree& tree, const QString& project, const QStringList& files, QWidget* parent)
    : Dialog("moveDlg", Caption(project, files), parent), projects_(new ProjectTreeView(tree)) {
    QDialogButtonBox* buttons = SetBody({Grow(Labelled(tr("To:"), projects_))});
    SetInitialSize(52, 24);
    projects_->SelectParentOf(project);
    // A project cannot go into itself, nor below itself, so the root has nowhere to go.
    if (!files.isEmpty()) return;
    projects_->Exclude(project);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(project != kRootPath);
}

}  // namespace ryx
