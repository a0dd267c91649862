#pragma once

#include <QFont>
#include <QFontDatabase>

namespace kvdmgui {

// Courier New where it is installed. Its look-alikes are too faint to read, so elsewhere the desktop's own font.
inline QFont FixedFont(int points) {
    const QString preferred = "Courier New";
    QFont font = QFontDatabase::hasFamily(preferred) ? QFont(preferred) : QFont("monospace");
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(points);
    return font;
}

}  // namespace kvdmgui
