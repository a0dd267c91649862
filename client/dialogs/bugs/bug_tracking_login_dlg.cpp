#include "client/dialogs/bugs/bug_tracking_login_dlg.h"

#include "client/dialogs/controls/messages.h"

namespace ryx {

CBugTrackingLoginDlg::CBugTrackingLoginDlg(QWidget* parent)
    : Dialog("bugTrackingLoginDlg", tr("Bug Tracking Login"), parent) {
    QDialogButtonBox* buttons = SetBody({Form({{tr("Username:"), userName_}, {tr("Password:"), password_}})});
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Login"));
    SetInitialSize(46);
}

bool CBugTrackingLoginDlg::Validate() {
    return CheckWireText({userName_, password_});
}

}  // namespace ryx
