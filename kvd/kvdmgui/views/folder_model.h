#pragma once

#include <vector>

#include <QAbstractTableModel>

#include "kvd/kvdmgui/settings/color_table.h"

namespace kvdmgui {

// Each name as the disk spells it, relative to its side's folder; empty where that side has none.
struct FolderRow {
    QByteArray left;
    QByteArray right;
    kvd::FolderStatus status;
};

class FolderModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Left, Status, Right, ColumnCount };

    FolderModel(const ColorTable& colors, QObject* parent) : QAbstractTableModel(parent), colors_(colors) {}

    void SetRows(std::vector<FolderRow> rows);
    const FolderRow& Row(int row) const { return rows_[row]; }

    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : ColumnCount; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static QString StatusWord(kvd::FolderStatus status);

private:
    const ColorTable& colors_;
    std::vector<FolderRow> rows_;
};

}  // namespace kvdmgui
