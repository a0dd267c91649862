#pragma once

#include "client/dialogs/controls/dialog.h"

namespace ryx {

// What becomes of the local copy when a check-out is undone. In the order of the dialog's list.
enum class LocalCopyAction { Delete, Leave, Replace };

struct UndoOptions {
    LocalCopyAction localCopy = LocalCopyAction::Replace;
    bool recursive = false;  // The dialog starts it unchecked.
    bool shiftOnly = false;
};

class CUndoCheckoutDlg : public Dialog {
    Q_OBJECT

public:
    CUndoCheckoutDlg(const QString& item, bool forProject, const UndoOptions& preset, QWidget* parent);

    UndoOptions Options() const;

private:
    QComboBox* localCopy_;
    QCheckBox* recursive_;
    QCheckBox* shiftOnly_;
};

}  // namespace ryx
