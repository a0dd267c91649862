#include "platform/folders.h"

#include <dlfcn.h>
#include <link.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/files.h"

namespace platform {
namespace {

QString FindProgramFolder() {
    Dl_info symbol{};
    link_map* module = nullptr;
    ::dladdr1(reinterpret_cast<void*>(&FindProgramFolder), &symbol, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP);
    const bool isLibrary = module && *module->l_name;
    return QFileInfo(QFile::decodeName(isLibrary ? module->l_name : "/proc/self/exe")).canonicalPath();
}

// Found at load time: a host may name the library by a relative path and change its directory later.
const QString kProgramFolder = FindProgramFolder();

}  // namespace

QString ProgramFolder() {
    return kProgramFolder;
}

QString ConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString DataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

bool CreateFolderPath(const QString& folder) {
    return !folder.isEmpty() && (IsFolder(folder) || QDir().mkpath(folder));
}

QString FindFolderAsSpelt(const QString& base, const QString& relative) {
    QString folder = base;
    bool onDisk = IsFolder(base);
    for (const QString& name : relative.split('/', Qt::SkipEmptyParts)) {
        QString next = JoinPath(folder, name);
        if (onDisk && !IsFolder(next)) {
            QStringList alike = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
            alike.removeIf([&](const QString& entry) { return entry.compare(name, Qt::CaseInsensitive) != 0; });
            onDisk = alike.size() == 1;
            if (onDisk) next = JoinPath(folder, alike.front());
        }
        folder = std::move(next);
    }
    return folder;
}

QString ResolveFolder(const QString& folder) {
    const QString cleaned = QDir::cleanPath(folder);
    if (!cleaned.startsWith('/')) return cleaned;
    for (qsizetype end = cleaned.size(); end > 0; end = cleaned.lastIndexOf('/', end - 1)) {
        const QString resolved = QFileInfo(cleaned.left(end)).canonicalFilePath();
        if (!resolved.isEmpty()) return resolved + cleaned.sliced(end);
    }
    return cleaned;
}

}  // namespace platform
