#pragma once

#include "client/dialogs/controls/dialog.h"

namespace ryx {

struct Deployment {
    QString project;
    QString directory;  // The server's choice, which is only shown.
    bool forFiles = false;
    bool shiftOnly = false;
};

class CDeployDlg : public Dialog {
    Q_OBJECT

public:
    CDeployDlg(const Deployment& deployment, QWidget* parent);

    bool MakeWriteable() const { return writeable_->isChecked(); }
    bool ShiftOnly() const { return shiftOnly_->isChecked(); }

private:
    QCheckBox* writeable_ = CheckBox("makeWriteable", tr("Make files &writeable"), true);
    QCheckBox* shiftOnly_;
};

}  // namespace ryx
