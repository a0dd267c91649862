#include "client/core/cache/cache_paths.h"

#include <algorithm>
#include <filesystem>

#include <QFile>

#include "client/core/model/database_path.h"
#include "client/core/text.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace ryx {
namespace {

using platform::JoinPath;

constexpr char kServers[] = "servers";

QString ProductFolder() {
    return JoinPath(platform::DataFolder(), "Quenmarrow/RYX");
}

QString GetOldCacheFolder() {
    return JoinPath(platform::ProgramFolder(), kServers);
}

bool IsDigit(QChar c) {
    return c >= '0' && c <= '9';
}

// A host name keeps only its first label.
QString ServerKey(const QString& server) {
    QString key = NormalizeHostAddress(server).toLower();
    if (const qsizetype dot = key.indexOf('.'); dot > 0) key.truncate(dot);
    return IsSafeName(key) ? key : QString::fromLatin1(key.toUtf8().toHex());
}

void CopyOldCacheFolder(const QString& root, UserInterface& ui) {
    if (platform::IsFolder(root) || !platform::IsFolder(GetOldCacheFolder())) return;
    std::error_code error;
    std::filesystem::copy(QFile::encodeName(GetOldCacheFolder()).toStdString(), QFile::encodeName(root).toStdString(),
                          std::filesystem::copy_options::recursive, error);
    if (error) {
        ui.ShowMessage(
            "Telvaro was unable to upgrade your project information. The project tree will have to be downloaded.",
            Severity::Plain);
    }
}

// Before there was an index, each server had one file beside the program, with one more line at its head.
void ConvertOldCacheFile(const QString& key, const QString& path, UserInterface& ui) {
    const QString oldPath = JoinPath(platform::ProgramFolder(), key + ".ryx");
    const auto contents = platform::StatFile(path) ? std::nullopt : platform::ReadFile(oldPath);
    if (!contents) return;

    LineReader lines(*contents);
    lines.Next();
    if (platform::ReplaceFile(path, lines.Rest(), {.sync = true})) {
        std::ignore = platform::RemoveFile(oldPath);
    } else {
        ui.ShowMessage("Unable to convert RYX file to new format", Severity::Plain);
    }
}

// The index is pairs of lines: a database, and the name of its file.
QString FindOrAppendIndexEntry(const QString& indexPath, const QString& database) {
    const QByteArray index = platform::ReadFile(indexPath).value_or(QByteArray());
    LineReader lines(index);
    qsizetype wholePairs = 0;
    qint64 lastNumber = 0;
    while (const auto listed = lines.Next()) {
        const auto line = lines.Next();
        if (!line) break;
        const QString name = QString::fromUtf8(*line);
        if (EqualsIgnoringCase(QString::fromUtf8(*listed), database) && IsSafeName(name)) return name;
        lastNumber = std::max(lastNumber, LeadingNumber(QStringView(std::ranges::find_if(name, IsDigit), name.end())));
        wholePairs = index.size() - lines.Rest().size();
    }

    // Without its entry, the next database would be given the same file.
    const QString name = QString("database%1.ryx").arg(lastNumber + 1);
    const QByteArray entry = (database + "\r\n" + name + "\r\n").toUtf8();
    return platform::ReplaceFile(indexPath, index.first(wholePairs) + entry, {.sync = true}) ? name : QString();
}

}  // namespace

QString GetCacheRootFolder() {
    return JoinPath(ProductFolder(), kServers);
}

QString GetCacheLockPath() {
    std::ignore = platform::CreateFolderPath(ProductFolder());
    return JoinPath(ProductFolder(), "RyxMutex");
}

QString NormalizeHostAddress(const QString& host) {
    QString digits;
    for (const QString& group : host.split('.')) {
        if (group.size() > 3 || !std::ranges::all_of(group, IsDigit)) return host;
        digits += group.rightJustified(3, '0');
    }
    return digits.left(12);
}

QString GetCacheFilePath(const QString& server, const QString& database, UserInterface& ui) {
    CopyOldCacheFolder(GetCacheRootFolder(), ui);
    const QString key = ServerKey(server);
    const QString folder = JoinPath(GetCacheRootFolder(), key);
    const QString indexPath = JoinPath(folder, "index.ryx");
    const QString name = platform::CreateFolderPath(folder) ? FindOrAppendIndexEntry(indexPath, database) : QString();
    if (name.isEmpty()) {
        ui.ShowMessage("Unable to create file: " + indexPath, Severity::Plain);
        return {};
    }

    const QString path = JoinPath(folder, name);
    ConvertOldCacheFile(key, path, ui);
    return path;
}

}  // namespace ryx
