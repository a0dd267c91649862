#include "platform/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QFileInfo>

#include "platform/descriptor.h"
#include "platform/folders.h"

namespace platform {
namespace {

// QSettings makes a new file readable by everyone, but keeps the mode of one that exists.
QString PreparePrivateFile(const QString& path) {
    if (CreateFolderPath(QFileInfo(path).path())) {
        const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600));
        struct stat info {};
        if (file && ::fstat(file.Get(), &info) == 0 && (info.st_mode & 077)) ::fchmod(file.Get(), info.st_mode & 0700);
    }
    return path;
}

}  // namespace

SettingsFile::SettingsFile(const QString& maker, const QString& product)
    : settings_(PreparePrivateFile(QString("%1/%2/%3.conf").arg(ConfigFolder(), maker, product)),
                QSettings::IniFormat) {
    settings_.beginGroup("Settings");
}

std::optional<QString> SettingsFile::Read(const QString& name) const {
    const QVariant value = settings_.value(name);
    if (!value.isValid()) return std::nullopt;
    // A value with commas that was typed into the file without quotes comes back as a list.
    return value.toStringList().join(',');
}

void SettingsFile::Write(const QString& name, const QString& value) {
    settings_.setValue(name, value);
}

}  // namespace platform
