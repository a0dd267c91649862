#pragma once

#include <QMap>

#include "tests/support/windows/widgets.h"

namespace test {

// Announces a dialog in which the user types into some fields, presses some boxes and confirms.
inline void ExpectAnswer(const QString& name, const QMap<QString, QString>& typed = {},
                         const QStringList& clicked = {}) {
    ExpectDialog(name, [=](QDialog& dialog) {
        for (const auto& [field, text] : typed.asKeyValueRange()) Type(dialog, field, text);
        for (const QString& box : clicked) Click(dialog, box);
        Accept(dialog);
    });
}

}  // namespace test
