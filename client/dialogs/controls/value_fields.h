#pragma once

#include <QLineEdit>

namespace ryx {

// Shows a text that can be selected and copied, but not changed.
QLineEdit* ReadOnlyLine(const QString& name, const QString& text = {});

// Lets the user pick a program, whose path then replaces the field's text. False when cancelled.
bool BrowseForProgram(QLineEdit* field);

}  // namespace ryx
