#include "client/dialogs/controls/auto_complete_combo.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace ryx {

CAutoCompleteCombo::CAutoCompleteCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, &CAutoCompleteCombo::Complete);
}

void CAutoCompleteCombo::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    complete_ = key != Qt::Key_Backspace && key != Qt::Key_Delete;

    const bool partlySelected = lineEdit()->hasSelectedText() && lineEdit()->selectedText() != currentText();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && partlySelected) {
        focusNextChild();
    } else {
        QComboBox::keyPressEvent(event);
    }
}

void CAutoCompleteCombo::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason) emit focusLost();
}

void CAutoCompleteCombo::Complete(const QString& typed) {
    const int match = complete_ && !typed.isEmpty() ? findText(typed, Qt::MatchStartsWith) : -1;
    if (match < 0) return;

    const int typedLength = static_cast<int>(typed.size());
    const int caret = lineEdit()->cursorPosition();
    setCurrentIndex(match);
    setEditText(itemText(match));
    if (caret < typedLength) {
        lineEdit()->setCursorPosition(caret);
    } else {
        lineEdit()->setSelection(typedLength, static_cast<int>(currentText().size()) - typedLength);
    }
}

}  // namespace ryx
