#pragma once

#include <functional>
#include <vector>

#include <QAbstractTableModel>
#include <QIcon>

namespace ryx {

// Presents a list of values, one to a row. Cells are made only when a view asks for them.
template <typename Value>
class TableModel : public QAbstractTableModel {
public:
    struct Column {
        QString title;
        std::function<QString(const Value&)> text;
    };
    using IconOf = std::function<QIcon(const Value&)>;

    TableModel(std::vector<Column> columns, IconOf icon, QObject* parent)
        : QAbstractTableModel(parent), columns_(std::move(columns)), icon_(std::move(icon)) {}

    const std::vector<Value>& Rows() const { return rows_; }
    void SetRows(std::vector<Value> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : std::ssize(rows_); }
    int columnCount(const QModelIndex&) const override { return std::ssize(columns_); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::DisplayRole) return columns_[index.column()].text(rows_[index.row()]);
        if (role == Qt::DecorationRole && index.column() == 0 && icon_) return icon_(rows_[index.row()]);
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? columns_[section].title : QVariant();
    }

private:
    std::vector<Column> columns_;
    IconOf icon_;
    std::vector<Value> rows_;
};

}  // namespace ryx
