#include "platform/temp_folder.h"

#include <QDateTime>
#include <QDir>

namespace platform {

std::unique_ptr<TempFolder> TempFolder::Create(const QString& stem) {
    const QDateTime now = QDateTime::currentDateTime();
    const QString time = QString::asprintf("%03d", now.date().dayOfYear()) + now.toString("HHmmss");
    std::unique_ptr<TempFolder> folder(new TempFolder(QDir::temp().filePath(stem + time + "-XXXXXX")));
    return folder->folder_.isValid() ? std::move(folder) : nullptr;
}

}  // namespace platform
