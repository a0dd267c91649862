#include "client/dialogs/files/check_out_dlg.h"

namespace ryx {

CCheckOutDlg::CCheckOutDlg(const QString& item, bool forProject, const CheckOutOptions& preset, QWidget* parent)
    : Dialog("checkOutDlg", tr("Check Out %1").arg(item), parent),
      dontGetLocalCopy_(CheckBox("dontGetLocalCopy", tr("Don't &get local copy"), preset.dontGetLocalCopy)),
      recursive_(CheckBox("recursive", tr("&Recursive"), preset.recursive)),
      shiftOnly_(ShiftOnlyBox(preset.shiftOnly)) {
    SetBody({dontGetLocalCopy_, recursive_, shiftOnly_});
    if (!forProject) recursive_->hide();
    SetInitialSize(0);
}

CheckOutOptions CCheckOutDlg::Options() const {
    return {.dontGetLocalCopy = dontGetLocalCopy_->isChecked(),
            .recursive = recursive_->isChecked(),
            .shiftOnly = shiftOnly_->isChecked()};
}

}  // namespace ryx
