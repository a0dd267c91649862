#pragma once

#include <optional>

#include <QAbstractItemModel>

namespace ryx {

enum class ReportFormat { CommaSeparated, TabSeparated, Html };

// By the path's extension, in which letter case counts.
std::optional<ReportFormat> ReportFormatOf(const QString& path);

// The table's titles and cells as they are shown, in UTF-8.
QByteArray FormatReport(const QAbstractItemModel& table, ReportFormat format);

}  // namespace ryx
