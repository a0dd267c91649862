#pragma once

#include <vector>

#include <QTreeView>

namespace ryx {

// A flat list with columns, of which whole rows are selected.
class CSelListCtrl : public QTreeView {
    Q_OBJECT

public:
    explicit CSelListCtrl(QWidget* parent = nullptr);

    bool HasSelection() const;
    // -1 when none is.
    int GetFirstSelected() const;
    // Ascending.
    std::vector<int> GetSelectedItems() const;
    // Selects exactly these rows, which must ascend.
    void SelectRows(const std::vector<int>& rows);

    // Gives the column this width, or what its title needs if that is more.
    void SetColumnWidth(int column, int width);
    // Makes each column as wide as its title and its first rows need, up to a limit.
    void FitColumns();

signals:
    void selectedRowsChanged();

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};

}  // namespace ryx
