#include "client/dialogs/files/view_edit_file_dlg.h"

#include <QEvent>

#include "client/dialogs/controls/value_fields.h"

namespace ryx {

CViewEditFileDlg::CViewEditFileDlg(const ViewEditChoice& preset, QWidget* parent)
    : Dialog("viewEditFileDlg", tr("View or Edit File"), parent),
      edit_(RadioButton("edit", tr("&Check Out this file, and edit it in your working folder"), preset.edit)),
      useProgram_(RadioButton("useProgram", tr("&Use:"), preset.useProgram)),
      program_(LineEdit("program", preset.program)),
      shiftOnly_(ShiftOnlyBox(preset.shiftOnly)) {
    QPushButton* browse = PushButton("browse", tr("&Browse..."));
    SetBody({RadioButton("view", tr("&View SourceSafe's copy of this file"), !preset.edit), edit_,
             Group(tr("Select an external editor application:"),
                   {RadioButton("useSystemDefault", tr("Use the system &default application for this file type."),
                                !preset.useProgram),
                    Row({useProgram_, Grow(program_), browse})}),
             shiftOnly_});
    SetInitialSize(64);

    program_->installEventFilter(this);
    connect(useProgram_, &QRadioButton::clicked, this, [this] {
        program_->setFocus();
        program_->selectAll();
    });
    connect(browse, &QPushButton::clicked, this, [this] {
        if (BrowseForProgram(program_)) useProgram_->setChecked(true);
    });
}

ViewEditChoice CViewEditFileDlg::Choice() const {
    return {.edit = edit_->isChecked(),
            .useProgram = useProgram_->isChecked(),
            .program = program_->text(),
            .shiftOnly = shiftOnly_->isChecked()};
}

bool CViewEditFileDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == program_ && event->type() == QEvent::FocusIn) useProgram_->setChecked(true);
    return Dialog::eventFilter(watched, event);
}

}  // namespace ryx
