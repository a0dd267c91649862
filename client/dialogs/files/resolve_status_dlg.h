#pragma once

#include "client/dialogs/controls/dialog.h"

namespace ryx {

// Warns that Resolve Status merges nothing.
class CResolveStatusDlg : public Dialog {
    Q_OBJECT

public:
    explicit CResolveStatusDlg(QWidget* parent);

    bool DoNotDisplay() const { return doNotDisplay_->isChecked(); }

private:
    QCheckBox* doNotDisplay_ = CheckBox("doNotDisplay", tr("Do not display this message in the future"));
};

}  // namespace ryx
