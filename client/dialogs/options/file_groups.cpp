#include "client/dialogs/options/file_groups.h"

#include <algorithm>

#include <QRegularExpression>

namespace ryx {

std::vector<FileGroup> ParseFileGroups(const QString& setting) {
    std::vector<FileGroup> groups;
    for (qsizetype start = 0;;) {
        const qsizetype open = setting.indexOf('(', start);
        const qsizetype close = open < 0 ? -1 : setting.indexOf(')', open);
        if (close < 0) break;
        const QString name = setting.mid(start, open - start).trimmed();
        if (name.isEmpty()) break;
        groups.push_back({name, setting.mid(open + 1, close - open - 1).trimmed()});
        start = std::max(close, setting.indexOf(',', close)) + 1;
    }
    return groups;
}

QString FormatFileGroups(const std::vector<FileGroup>& groups) {
    QStringList texts;
    for (const FileGroup& group : groups) texts << group.name + '(' + QString(group.types).replace(',', ';') + ')';
    return texts.join(", ");
}

QStringList FileGroupFilters(const QString& setting) {
    QStringList filters;
    for (const QString& piece : setting.split(',')) {
        if (const QString filter = piece.trimmed(); !filter.isEmpty()) filters << filter;
    }
    return filters;
}

QStringList FilterFileNames(QStringList names, const QString& filter) {
    static const QRegularExpression kType(R"(\*([^;)]*))");
    QStringList endings;
    for (const QRegularExpressionMatch& type : kType.globalMatch(filter)) endings << type.captured(1).trimmed();
    if (endings.contains(".*")) return names;
    names.removeIf([&](const QString& name) {
        return std::ranges::none_of(endings, [&](const QString& ending) { return name.endsWith(ending); });
    });
    return names;
}

}  // namespace ryx
