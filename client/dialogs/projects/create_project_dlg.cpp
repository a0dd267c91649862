#include "client/dialogs/projects/create_project_dlg.h"

#include "client/core/model/database_path.h"
#include "client/dialogs/controls/messages.h"

namespace ryx {

CCreateProjectDlg::CCreateProjectDlg(const QString& caption, const QString& name, QWidget* parent)
    : Dialog("createProjectDlg", caption, parent), name_(LineEdit("name", name)) {
    SetBody({Labelled(tr("&Project:"), name_), Grow(Labelled(tr("&Comment:"), comment_))});
    SetInitialSize(56, 16);
    name_->selectAll();
}

bool CCreateProjectDlg::Validate() {
    if (IsSafeName(Name())) return CheckWireText({name_, comment_});
    ShowMessage(this, tr("Illegal project name"));
    name_->setFocus();
    return false;
}

}  // namespace ryx
