#include "platform/temp_folder.h"

#include <QDateTime>
#include <QDir>

namespace platform {

std::unique_ptr<TempFolder> TempFolder::Create(const QString& stem, QString* failed) {
    const QDateTime now = QDateTime::currentDateTime();
    const QString time = QString::asprintf("%03d", now.date().dayOfYear()) + now.toString("HHmmss");
    const QString name = QDir::temp().filePath(stem + time);
    std::unique_ptr<TempFolder> folder(new TempFolder(name + "-XXXXXX"));
    if (folder->folder_.isValid()) return folder;
    if (failed) *failed = name;
    return nullptr;
}

}  // namespace platform
