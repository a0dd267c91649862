#pragma once

#include <QEvent>
#include <QMimeData>
#include <QStringList>

// What the project tree and the file list treat alike.
namespace ryx {

bool IsMouseButtonEvent(const QEvent& event);
// The local files and folders that a drag carries.
QStringList DraggedPaths(const QMimeData& data);

}  // namespace ryx
