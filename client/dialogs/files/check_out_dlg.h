#pragma once

#include "client/dialogs/controls/dialog.h"

namespace ryx {

struct CheckOutOptions {
    bool dontGetLocalCopy = false;
    bool recursive = false;
    bool shiftOnly = false;
};

class CCheckOutDlg : public Dialog {
    Q_OBJECT

public:
    CCheckOutDlg(const QString& item, bool forProject, const CheckOutOptions& preset, QWidget* parent);

    CheckOutOptions Options() const;

private:
    QCheckBox* dontGetLocalCopy_;
    QCheckBox* recursive_;
    QCheckBox* shiftOnly_;
};

}  // namespace ryx
