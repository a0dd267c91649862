#pragma once

#include <vector>

#include <QAbstractTableModel>
#include <QSet>
#include <QTimer>

#include "client/core/model/project_tree.h"
#include "client/workbench/views/file_row.h"

namespace ryx {

// The files of one project, sorted. It follows the tree in batches, and resets whenever rows come, go or move.
class FileListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    FileListModel(ProjectTree& tree, FileOrder order, QObject* parent);

    // `user` is the one whose check-outs count as edits.
    void ShowProject(const QString& project, const QString& user);
    // Looks at every record and local file again.
    void UpdateProjectRows();
    // Applies the changes that are waiting for their batch.
    void Flush();

    FileOrder Order() const { return order_; }
    void Sort(FileOrder order);

    const QString& NameAt(int row) const { return rows_[row].record.name; }
    // -1 when no row has that name.
    int RowOf(const QString& name) const { return rowByKey_.value(name.toCaseFolded(), -1); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool IsShown(const QString& project) const;
    void ScheduleFlush();
    void MarkAllStale();
    FileRow MakeRow(CFileRecord& record, const QString& folder) const;
    // False when a row has to come or go.
    bool UpdateFileRows(const QSet<QString>& names);
    bool IsInPlace(int row) const;
    void NoteTextsChanged();
    void SetRows(std::vector<FileRow> rows);

    ProjectTree& tree_;
    FileOrder order_;
    QString project_;
    QString user_;
    std::vector<FileRow> rows_;
    QHash<QString, int> rowByKey_;

    QSet<QString> staleNames_;
    bool allStale_ = false;
    QTimer batch_;
};

}  // namespace ryx
