#include "client/workbench/views/pane_input.h"

#include <QDir>
#include <QMouseEvent>
#include <QUrl>

namespace ryx {

bool IsMouseButtonEvent(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: return true;
        case QEvent::MouseMove: return static_cast<const QMouseEvent&>(event).buttons() != Qt::NoButton;
        default: return false;
    }
}

QStringList DraggedPaths(const QMimeData& data) {
    QStringList paths;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) paths << QDir::cleanPath(url.toLocalFile());
    }
    return paths;
}

}  // namespace ryx
