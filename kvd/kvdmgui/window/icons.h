#pragma once

#include <QIcon>
#include <QString>

namespace kvdmgui {

inline QIcon Icon(const QString& name) {
    return QIcon(QString(":/kvdmgui/icons/%1.svg").arg(name));
}

}  // namespace kvdmgui
