#include "client/dialogs/controls/messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "client/core/protocol/wire_text.h"
#include "client/dialogs/controls/icons.h"

namespace ryx {
namespace {

QString TextOf(const QWidget* field) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(field)) return edit->text();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(field)) return edit->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(field)) return combo->currentText();
    return {};
}

}  // namespace

QMessageBox::StandardButton ShowMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, kProductName, {}, buttons, parent);
    box.setWindowIcon(Icon("ryx"));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void ShowError(QWidget* parent, const QString& text) {
    ShowMessage(parent, text, QMessageBox::Critical);
}

bool AskYesNo(QWidget* parent, const QString& text, QMessageBox::Icon icon) {
    return ShowMessage(parent, text, icon, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool CheckWireText(std::initializer_list<QWidget*> fields) {
    for (QWidget* field : fields) {
        if (EncodeWireText(TextOf(field))) continue;
        ShowMessage(field->window(), QObject::tr("The text contains characters that cannot be sent to the server."));
        field->setFocus();
        return false;
    }
    return true;
}

QString PlainToolTip(const QString& text) {
    return text.isEmpty() ? text : Qt::convertFromPlainText(text);
}

}  // namespace ryx
