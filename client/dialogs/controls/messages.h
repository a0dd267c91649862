#pragma once

#include <QMessageBox>

// Message boxes with the product's caption. Their texts are never read as rich text.
namespace ryx {

inline constexpr QLatin1String kProductName("Telvaro");

// The button that was pressed. Closing the box counts as Cancel, or else as No.
QMessageBox::StandardButton ShowMessage(QWidget* parent, const QString& text,
                                        QMessageBox::Icon icon = QMessageBox::Warning,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);
void ShowError(QWidget* parent, const QString& text);
bool AskYesNo(QWidget* parent, const QString& text, QMessageBox::Icon icon = QMessageBox::Question);

// Whether the text of every field (line edit, text edit or combo box) can be sent to the server. If not, says so and
// gives the first such field the focus.
bool CheckWireText(std::initializer_list<QWidget*> fields);

// For a tool tip, which would otherwise guess whether its text is rich.
QString PlainToolTip(const QString& text);

}  // namespace ryx
