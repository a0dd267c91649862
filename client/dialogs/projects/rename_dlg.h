#pragma once

#include "client/dialogs/controls/dialog.h"

namespace ryx {

class CRenameDlg : public Dialog {
    Q_OBJECT

public:
    CRenameDlg(const QString& oldName, QWidget* parent);

    QString NewName() const { return name_->text(); }

private:
    bool Validate() override;

    QLineEdit* name_;
};

}  // namespace ryx
