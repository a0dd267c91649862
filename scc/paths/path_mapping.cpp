#include "scc/paths/path_mapping.h"

#include <algorithm>

#include <QDir>

#include "client/core/model/database_path.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace scc {
namespace {

// What follows the root in the path, by whole names. Nothing for a path that is not the root or below it.
std::optional<QString> PathBelow(const QString& root, const QString& path, Qt::CaseSensitivity sensitivity) {
    if (path.compare(root, sensitivity) == 0) return QString();
    const QString prefix = platform::JoinPath(root, {});
    return path.startsWith(prefix, sensitivity) ? std::optional(path.sliced(prefix.size())) : std::nullopt;
}

bool IsUsable(const PathMapping& mapping) {
    return mapping.folder.startsWith('/') && mapping.project.startsWith(ryx::kRootPath);
}

// Unusable once either side is a root.
PathMapping Parents(const PathMapping& mapping) {
    if (mapping.folder == u"/" || mapping.project == ryx::kRootPath) return {};
    return {ryx::SplitAtLastSeparator(mapping.project).parent, FolderOf(mapping.folder)};
}

}  // namespace

QString FolderOf(const QString& path) {
    return path.left(std::max<qsizetype>(path.lastIndexOf('/'), 1));
}

QString NameOf(const QString& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

QString PathMapping::MapLocalToProject(const QString& local) const {
    const QString path = QDir::cleanPath(local);
    for (PathMapping root = *this; IsUsable(root); root = Parents(root)) {
        if (const auto rest = PathBelow(root.folder, path, Qt::CaseSensitive)) {
            const QString mapped = ryx::JoinDatabasePath(root.project, *rest);
            return ryx::IsSafeDatabasePath(mapped) ? mapped : QString();
        }
    }
    return {};
}

QString PathMapping::MapProjectToLocal(const QString& path) const {
    if (!ryx::IsSafeDatabasePath(path)) return {};
    for (PathMapping root = *this; IsUsable(root); root = Parents(root)) {
        if (const auto rest = PathBelow(root.project, path, Qt::CaseInsensitive)) {
            return rest->isEmpty() ? root.folder : platform::FindFolderAsSpelt(root.folder, *rest);
        }
    }
    return {};
}

std::optional<ryx::WorkingFile> PathMapping::MapFile(const QString& local) const {
    const QString parent = QDir::cleanPath(FolderOf(local));
    const ryx::WorkingFile file{MapLocalToProject(parent), NameOf(local), parent};
    // A request without a file name would be about the whole project.
    return !file.project.isEmpty() && ryx::IsSafeName(file.name) ? std::optional(file) : std::nullopt;
}

bool PathMapping::IsUnderRoot(const QString& local) const {
    return PathBelow(folder, QDir::cleanPath(local), Qt::CaseSensitive).has_value();
}

}  // namespace scc
