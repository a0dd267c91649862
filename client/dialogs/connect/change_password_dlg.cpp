#include "client/dialogs/connect/change_password_dlg.h"

#include "client/dialogs/controls/messages.h"

namespace ryx {

CChangePasswordDlg::CChangePasswordDlg(QString currentPassword, QWidget* parent)
    : Dialog("changePasswordDlg", tr("Change Password"), parent), current_(std::move(currentPassword)) {
    SetBody({Form({{tr("Old Password:"), old_}, {tr("New Password:"), new_}, {tr("Verify:"), verify_}})});
    SetInitialSize(48);
}

bool CChangePasswordDlg::Validate() {
    if (old_->text() != current_) {
        ShowMessage(this, tr("Incorrect password entered."));
        old_->clear();
        old_->setFocus();
        return false;
    }
    if (new_->text() != verify_->text()) {
        ShowMessage(this, tr("Passwords do not match."));
        new_->clear();
        verify_->clear();
        new_->setFocus();
        return false;
    }
    return CheckWireText({new_});
}

}  // namespace ryx
