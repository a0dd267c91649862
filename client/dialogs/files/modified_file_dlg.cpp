#include "client/dialogs/files/modified_file_dlg.h"

namespace ryx {

CModifiedFileDlg::CModifiedFileDlg(const QString& message, ModifiedFileChoice preset, QWidget* parent)
    : Dialog("modifiedFileDlg", tr("Modified File"), parent),
      choices_(new ModifiedFileChoices(preset, tr("Do not overwrite, merge later"))),
      applyToAll_(CheckBox("applyToAll", tr("Apply choice to all subsequent files"))) {
    QPlainTextEdit* text = ReadOnlyText("message", message);
    text->setFocusPolicy(Qt::ClickFocus);
    SetBody({Grow(text), choices_, applyToAll_});
    SetInitialSize(60, 14);
}

std::optional<ModifiedFileAnswer> CModifiedFileDlg::Ask() {
    if (!Run()) return std::nullopt;
    return ModifiedFileAnswer{.choice = choices_->Choice(), .applyToAll = applyToAll_->isChecked()};
}

}  // namespace ryx
