#include "client/dialogs/files/get_dlg.h"

namespace ryx {

CGetDlg::CGetDlg(const QString& item, bool forProject, const GetOptions& preset, QWidget* parent)
    : Dialog("getDlg", tr("Get %1").arg(item), parent),
      writable_(CheckBox("writable", tr("Make &writable"), preset.writable)),
      recursive_(CheckBox("recursive", tr("&Recursive"), preset.recursive)),
      force_(CheckBox("force", tr("&Force file transfer"), preset.force)),
      choices_(new ModifiedFileChoices(preset.choice, tr("Do &not overwrite, merge later"))),
      prompt_(CheckBox("prompt", tr("Prompt for each file"), preset.prompt)),
      shiftOnly_(ShiftOnlyBox(preset.shiftOnly)) {
    SetBody({
        writable_,
        recursive_,
        force_,
        Group(tr("Handle conflicts with modified local copies when retrieving files"), {choices_, prompt_}),
        shiftOnly_,
    });
    (forProject ? force_ : recursive_)->hide();
    SetInitialSize(0);
}

GetOptions CGetDlg::Options() const {
    return {.writable = writable_->isChecked(),
            .recursive = recursive_->isChecked(),
            .force = force_->isChecked(),
            .prompt = prompt_->isChecked(),
            .choice = choices_->Choice(),
            .shiftOnly = shiftOnly_->isChecked()};
}

}  // namespace ryx
