#pragma once

#include "client/core/protocol/bug_update.h"
#include "client/dialogs/controls/dialog.h"

namespace ryx {

class CBugTrackingLoginDlg : public Dialog {
    Q_OBJECT

public:
    explicit CBugTrackingLoginDlg(QWidget* parent);

    BugTrackingLogin Login() const { return {userName_->text(), password_->text()}; }

private:
    bool Validate() override;

    QLineEdit* userName_ = LineEdit("userName");
    QLineEdit* password_ = PasswordEdit("password");
};

}  // namespace ryx
