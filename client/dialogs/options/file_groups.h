#pragma once

#include <vector>

#include <QStringList>

namespace ryx {

// The "File Types" setting is a list such as "Text(*.txt;*.md), Images(*.png)".
struct FileGroup {
    QString name;
    QString types;

    bool operator==(const FileGroup&) const = default;
};

// Stops at the first group that has no name or is not closed.
std::vector<FileGroup> ParseFileGroups(const QString& setting);
QString FormatFileGroups(const std::vector<FileGroup>& groups);

// Each group as it stands in the setting, for a list of filters.
QStringList FileGroupFilters(const QString& setting);
// The names that end as one of the filter's types does. Letter case counts.
QStringList FilterFileNames(QStringList names, const QString& filter);

}  // namespace ryx
