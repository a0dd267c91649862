#pragma once

#include "client/dialogs/controls/dialog.h"

namespace ryx {

class CChangePasswordDlg : public Dialog {
    Q_OBJECT

public:
    CChangePasswordDlg(QString currentPassword, QWidget* parent);

    QString NewPassword() const { return new_->text(); }

private:
    bool Validate() override;

    QString current_;
    QLineEdit* old_ = PasswordEdit("oldPassword");
    QLineEdit* new_ = PasswordEdit("newPassword");
    QLineEdit* verify_ = PasswordEdit("verify");
};

}  // namespace ryx
