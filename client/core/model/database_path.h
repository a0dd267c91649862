#pragma once

#include <QString>

// A database path is "$/" followed by names separated by '/'. Names compare ignoring case.
namespace ryx {

inline constexpr QLatin1String kRootPath("$/");

struct SplitPath {
    QString parent;
    QString name;
};

QString JoinDatabasePath(const QString& project, const QString& name);
// The root has itself as its parent and an empty name.
SplitPath SplitAtLastSeparator(const QString& path);
// Reads "$//App" and "$/App/" as "$/App", and "$" as "$/".
QString NormalizeDatabasePath(QString path);
// Whether `path` is `project` or lies below it, by whole names.
bool IsWithinProject(const QString& path, const QString& project);

// Names from the server become local paths, so they must not be able to leave their folder.
bool IsSafeName(QStringView name);
bool IsSafeDatabasePath(const QString& path);

}  // namespace ryx
