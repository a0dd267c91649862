#pragma once

#include "client/core/settings/login.h"
#include "client/dialogs/controls/dialog.h"

namespace ryx {

class CLoginDlg : public Dialog {
    Q_OBJECT

public:
    CLoginDlg(const LoginQuestion& question, QWidget* parent);

    Credentials Answer() const;

private:
    bool Validate() override;

    std::vector<DatabaseEntry> databases_;
    QLineEdit* userName_;
    QLineEdit* password_;
    QComboBox* database_;
    QCheckBox* rememberPassword_;
};

}  // namespace ryx
