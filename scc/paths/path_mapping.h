#pragma once

#include <optional>

#include <QString>

#include "client/core/files/workspace.h"

namespace scc {

// The two halves of an absolute local path.
QString FolderOf(const QString& path);
QString NameOf(const QString& path);

// A local folder and the project that it stands for. What lies beside or above the folder stands for what lies beside
// or above the project, as far as both have parents.
struct PathMapping {
    QString project;
    QString folder;

    // Each is empty when there is no mapping.
    QString MapLocalToProject(const QString& local) const;
    QString MapProjectToLocal(const QString& path) const;

    std::optional<ryx::WorkingFile> MapFile(const QString& local) const;
    bool IsUnderRoot(const QString& local) const;
};

}  // namespace scc
