#include "client/dialogs/controls/value_fields.h"

#include <QFileDialog>

#include "client/dialogs/controls/layout.h"

namespace ryx {

QLineEdit* ReadOnlyLine(const QString& name, const QString& text) {
    QLineEdit* edit = LineEdit(name, text);
    edit->setReadOnly(true);
    edit->setCursorPosition(0);
    return edit;
}

bool BrowseForProgram(QLineEdit* field) {
    QFileDialog dialog(field->window(), QObject::tr("Select Program"), field->text(), QObject::tr("All Files (*)"));
    dialog.setObjectName("programDlg");
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted) return false;
    field->setText(dialog.selectedFiles().value(0));
    return true;
}

}  // namespace ryx
