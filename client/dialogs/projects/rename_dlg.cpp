#include "client/dialogs/projects/rename_dlg.h"

#include "client/core/model/database_path.h"
#include "client/dialogs/controls/messages.h"

namespace ryx {

CRenameDlg::CRenameDlg(const QString& oldName, QWidget* parent)
    : Dialog("renameDlg", tr("Renaming %1").arg(oldName), parent), name_(LineEdit("name", oldName)) {
    SetBody({Form({{tr("&New Name"), name_}})});
    SetInitialSize(54);
    name_->selectAll();
}

bool CRenameDlg::Validate() {
    // An item of such a name would be refused whenever the server listed it, and so could never be renamed back.
    if (IsSafeName(NewName())) return CheckWireText({name_});
    ShowMessage(this, tr("Illegal name"));
    return false;
}

}  // namespace ryx
