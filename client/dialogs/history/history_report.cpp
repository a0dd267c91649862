#include "client/dialogs/history/history_report.h"

#include <QFileInfo>

namespace ryx {
namespace {

constexpr char kHtmlHead[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
    "<HTML>\r\n<HEAD>\r\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
    "<TITLE>History Query Results</TITLE>\r\n"
    "</HEAD>\r\n<BODY>\r\n"
    "<TABLE BORDER=\"1\">\r\n";
constexpr char kHtmlTail[] = "</TABLE>\r\n</BODY>\r\n</HTML>";

QStringList Titles(const QAbstractItemModel& table) {
    QStringList titles;
    for (int column = 0; column < table.columnCount(); ++column) {
        titles << table.headerData(column, Qt::Horizontal).toString();
    }
    return titles;
}

QStringList Cells(const QAbstractItemModel& table, int row) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column) cells << table.index(row, column).data().toString();
    return cells;
}

QString Delimited(const QAbstractItemModel& table, QChar delimiter) {
    const auto line = [&](const QStringList& cells) { return cells.join(delimiter) + " \r\n"; };
    QString report = line(Titles(table));
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells = Cells(table, row);
        for (QString& cell : cells) cell = '"' + cell.replace('"', "\"\"") + '"';
        report += line(cells);
    }
    return report;
}

QString HtmlRow(const QStringList& cells, const QString& tag) {
    QString row = "<tr>";
    for (const QString& cell : cells) row += QString("<%1>%2</%1>").arg(tag, cell.toHtmlEscaped());
    return row + "</tr>\r\n";
}

QString Html(const QAbstractItemModel& table) {
    QString report = kHtmlHead + HtmlRow(Titles(table), "th");
    for (int row = 0; row < table.rowCount(); ++row) report += HtmlRow(Cells(table, row), "td");
    return report + kHtmlTail;
}

}  // namespace

std::optional<ReportFormat> ReportFormatOf(const QString& path) {
    const QString extension = QFileInfo(path).suffix();
    if (extension == "csv") return ReportFormat::CommaSeparated;
    if (extension == "txt") return ReportFormat::TabSeparated;
    if (extension == "html" || extension == "htm") return ReportFormat::Html;
    return std::nullopt;
}

QByteArray FormatReport(const QAbstractItemModel& table, ReportFormat format) {
    if (format == ReportFormat::Html) return Html(table).toUtf8();
    return Delimited(table, format == ReportFormat::CommaSeparated ? ',' : '\t').toUtf8();
}

}  // namespace ryx
