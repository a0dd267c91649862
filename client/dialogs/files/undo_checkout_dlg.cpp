#include "client/dialogs/files/undo_checkout_dlg.h"

namespace ryx {

CUndoCheckoutDlg::CUndoCheckoutDlg(const QString& item, bool forProject, const UndoOptions& preset, QWidget* parent)
    : Dialog("undoCheckoutDlg", tr("Undo Checkout for %1").arg(item), parent),
      localCopy_(ComboBox("localCopy", {tr("Delete"), tr("Leave"), tr("Replace")})),
      // An undo throws edits away, so it reaches into subprojects only when the user asks here.
      recursive_(CheckBox("recursive", tr("&Recursive"))),
      shiftOnly_(ShiftOnlyBox(preset.shiftOnly)) {
    localCopy_->setCurrentIndex(static_cast<int>(preset.localCopy));
    SetBody({Form({{tr("&Local copy:"), localCopy_}}), recursive_, shiftOnly_});
    if (!forProject) recursive_->hide();
    SetInitialSize(0);
}

UndoOptions CUndoCheckoutDlg::Options() const {
    return {.localCopy = static_cast<LocalCopyAction>(localCopy_->currentIndex()),
            .recursive = recursive_->isChecked(),
            .shiftOnly = shiftOnly_->isChecked()};
}

}  // namespace ryx
