#include "client/dialogs/controls/sel_list_ctrl.h"

#include <algorithm>

#include <QHeaderView>

namespace ryx {
namespace {

constexpr int kRowsToFit = 200;
constexpr int kWidestFittedColumn = 60;  // Characters.

}  // namespace

CSelListCtrl::CSelListCtrl(QWidget* parent) : QTreeView(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(ExtendedSelection);
    setEditTriggers(NoEditTriggers);
    header()->setSectionsMovable(false);
    header()->setResizeContentsPrecision(kRowsToFit);
}

bool CSelListCtrl::HasSelection() const {
    return selectionModel() && selectionModel()->hasSelection();
}

int CSelListCtrl::GetFirstSelected() const {
    const std::vector<int> rows = GetSelectedItems();
    return rows.empty() ? -1 : rows.front();
}

std::vector<int> CSelListCtrl::GetSelectedItems() const {
    if (!selectionModel()) return {};
    // selectedRows() would search all the ranges for each row.
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
    }
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void CSelListCtrl::SelectRows(const std::vector<int>& rows) {
    QItemSelection selection;
    for (auto first = rows.begin(); first != rows.end();) {
        auto last = std::adjacent_find(first, rows.end(), [](int row, int next) { return next != row + 1; });
        if (last == rows.end()) --last;
        selection.select(model()->index(*first, 0), model()->index(*last, model()->columnCount() - 1));
        first = last + 1;
    }
    // Qt compares every new range with every old one.
    selectionModel()->clearSelection();
    selectionModel()->select(selection, QItemSelectionModel::Select);
}

void CSelListCtrl::SetColumnWidth(int column, int width) {
    setColumnWidth(column, std::max(width, header()->sectionSizeHint(column)));
}

void CSelListCtrl::FitColumns() {
    executeDelayedItemsLayout();
    const int character = fontMetrics().horizontalAdvance('x');
    for (int column = 0; column < header()->count(); ++column) {
        SetColumnWidth(column, std::min(sizeHintForColumn(column) + 2 * character, kWidestFittedColumn * character));
    }
}

void CSelListCtrl::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QTreeView::selectionChanged(selected, deselected);
    emit selectedRowsChanged();
}

}  // namespace ryx
