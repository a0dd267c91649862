#include "client/core/model/database_path.h"

#include <algorithm>

#include <QList>

#include "platform/files.h"

namespace ryx {

QString JoinDatabasePath(const QString& project, const QString& name) {
    return name.isEmpty() ? project : platform::JoinPath(project, name);
}

SplitPath SplitAtLastSeparator(const QString& path) {
    const QString whole = NormalizeDatabasePath(path);
    const qsizetype slash = whole.lastIndexOf('/');
    return {NormalizeDatabasePath(whole.left(std::max<qsizetype>(slash, 0))), whole.mid(slash + 1)};
}

QString NormalizeDatabasePath(QString path) {
    if (path.startsWith(u"$//")) path.remove(1, 1);
    if (path.endsWith('/') && path != kRootPath) path.chop(1);
    return path == u"$" ? QString(kRootPath) : path;
}

bool IsWithinProject(const QString& path, const QString& project) {
    return platform::JoinPath(path, {}).startsWith(platform::JoinPath(project, {}), Qt::CaseInsensitive);
}

bool IsSafeName(QStringView name) {
    const auto forbidden = [](QChar c) { return c == u'/' || c == u'\\' || c.isNull(); };
    return !name.isEmpty() && name != u"." && name != u".." && std::ranges::none_of(name, forbidden);
}

bool IsSafeDatabasePath(const QString& path) {
    return path.startsWith(kRootPath) &&
           std::ranges::all_of(QStringView(path).sliced(kRootPath.size()).split(u'/', Qt::SkipEmptyParts), IsSafeName);
}

}  // namespace ryx
