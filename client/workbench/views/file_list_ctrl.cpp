#include "client/workbench/views/file_list_ctrl.h"

#include <algorithm>
#include <array>

#include <QFocusEvent>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "client/workbench/views/pane_input.h"

namespace ryx {
namespace {

struct ColumnSpec {
    const YesNo* visible;  // Null for one that always is.
    int titleWidths;       // Its width when none is stored.
};

constexpr std::array<ColumnSpec, kFileColumnCount> kColumns{{
    {nullptr, 8},
    {&kViewUserColumn, 3},
    {&kViewLocalColumn, 2},
    {&kViewRemoteColumn, 2},
    {&kViewLocalVersionColumn, 1},
    {&kViewRemoteVersionColumn, 1},
    {&kViewStatusColumn, 2},
}};
constexpr int kTitlePadding = 15;
constexpr Time kWideDate = std::chrono::sys_days(std::chrono::November / 28 / 2000) + std::chrono::hours(22);
constexpr int kStatusColumn = static_cast<int>(FileColumn::Status);
constexpr int kNarrowestStatusColumn = 100;

FileOrder StoredOrder(const Settings& settings) {
    return {.column = static_cast<FileColumn>(std::clamp(settings.Get(kSortColumn), 0, kFileColumnCount - 1)),
            .reversed = settings.Get(kReverseSort) != 0};
}

}  // namespace

CFileListCtrl::CFileListCtrl(ProjectTree& tree, Settings& settings)
    : settings_(settings), files_(new FileListModel(tree, StoredOrder(settings), this)) {
    setObjectName("fileList");
    setModel(files_);
    InsertColumns();

    connect(header(), &QHeaderView::sectionClicked, this, &CFileListCtrl::SortBy);
    connect(header(), &QHeaderView::sectionResized, this, &CFileListCtrl::OnColumnResized);
    connect(files_, &QAbstractItemModel::modelAboutToBeReset, this, &CFileListCtrl::BeforeReset);
    connect(files_, &QAbstractItemModel::modelReset, this, &CFileListCtrl::AfterReset);
}

QStringList CFileListCtrl::SelectedNames() const {
    QStringList names;
    for (const int row : GetSelectedItems()) names << files_->NameAt(row);
    return names;
}

void CFileListCtrl::SelectNames(const QStringList& names) {
    std::vector<int> rows;
    for (const QString& name : names) {
        if (const int row = files_->RowOf(name); row >= 0) rows.push_back(row);
    }
    std::ranges::sort(rows);
    SelectRows(rows);
}

void CFileListCtrl::RememberSelection() {
    remembered_ = SelectedNames();
    clearSelection();
}

void CFileListCtrl::RestoreSelection() {
    SelectNames(std::exchange(remembered_, {}));
}

void CFileListCtrl::ApplyColumnSettings() {
    const QScopedValueRollback arranging(arrangingColumns_, true);
    for (int column = 0; column < kFileColumnCount; ++column) {
        const bool on = IsColumnOn(column);
        if (on != (columnWidth(column) > 0)) setColumnWidth(column, on ? StoredWidth(column) : 0);
    }
    FitStatusColumn();
}

void CFileListCtrl::StoreColumnWidths() {
    for (int column = 0; column < kFileColumnCount; ++column) {
        if (IsColumnOn(column)) settings_.Set(kColumnWidths[column], columnWidth(column));
    }
}

void CFileListCtrl::dataChanged(const QModelIndex&, const QModelIndex&, const QList<int>&) {
    // The base class would visit every row of the range.
    viewport()->update();
}

bool CFileListCtrl::viewportEvent(QEvent* event) {
    return (busy_ && IsMouseButtonEvent(*event)) || CSelListCtrl::viewportEvent(event);
}

void CFileListCtrl::focusInEvent(QFocusEvent* event) {
    emit focused();
    if (!HasSelection() && files_->rowCount() > 0) {
        SelectRows({0});
        // Scrolling now would move another row under the click that brought the focus.
        if (event->reason() != Qt::MouseFocusReason) setCurrentIndex(files_->index(0, 0));
    }
    CSelListCtrl::focusInEvent(event);
}

void CFileListCtrl::resizeEvent(QResizeEvent* event) {
    CSelListCtrl::resizeEvent(event);
    FitStatusColumn();
}

void CFileListCtrl::InsertColumns() {
    header()->setStretchLastSection(false);
    // A hidden column is one of no width, so that it can be dragged open again.
    header()->setMinimumSectionSize(0);
    header()->setSectionsClickable(true);
    for (int column = 0; column < kFileColumnCount; ++column) {
        setColumnWidth(column, IsColumnOn(column) ? StoredWidth(column) : 0);
    }
    header()->setSortIndicatorShown(true);
    ShowSortMark();
}

bool CFileListCtrl::IsColumnOn(int column) const {
    return !kColumns[column].visible || settings_.Get(*kColumns[column].visible);
}

int CFileListCtrl::StoredWidth(int column) const {
    const int title =
        fontMetrics().horizontalAdvance(files_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    const int stored = settings_.Get(kColumnWidths[column]);
    if (stored <= 0) return kColumns[column].titleWidths * title + kTitlePadding;
    if (stored != kColumnWidths[column].fallback) return stored;

    // Only the user makes a column too narrow for its title and the sort mark, or for a date.
    const bool holdsDates = FileColumn(column) == FileColumn::LocalDate || FileColumn(column) == FileColumn::RemoteDate;
    const int date = holdsDates ? fontMetrics().horizontalAdvance(FormatLocalDateTime(kWideDate)) : 0;
    return std::max({stored, title + 2 * kTitlePadding, date + kTitlePadding});
}

void CFileListCtrl::OnColumnResized(int column, int oldWidth, int width) {
    if (arrangingColumns_) return;
    if (kColumns[column].visible && (oldWidth > 0) != (width > 0)) settings_.Set(*kColumns[column].visible, width > 0);
    if (column != kStatusColumn) FitStatusColumn();
}

void CFileListCtrl::FitStatusColumn() {
    if (!IsColumnOn(kStatusColumn)) return;
    const QScopedValueRollback arranging(arrangingColumns_, true);
    const int rest = viewport()->width() - header()->sectionPosition(kStatusColumn);
    setColumnWidth(kStatusColumn, std::max(rest, kNarrowestStatusColumn));
}

void CFileListCtrl::SortBy(int column) {
    const bool again = column == static_cast<int>(files_->Order().column);
    settings_.Set(kSortColumn, column);
    settings_.Set(kReverseSort, files_->Order().reversed != again);
    files_->Sort(StoredOrder(settings_));
    ShowSortMark();
}

void CFileListCtrl::ShowSortMark() {
    const auto [column, reversed] = files_->Order();
    header()->setSortIndicator(static_cast<int>(column), reversed ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void CFileListCtrl::BeforeReset() {
    selected_ = SelectedNames();
    current_ = currentIndex().isValid() ? files_->NameAt(currentIndex().row()) : QString();
    scrollPosition_ = verticalScrollBar()->value();
}

void CFileListCtrl::AfterReset() {
    if (files_->rowCount() == 0) remembered_.clear();
    SelectNames(std::exchange(selected_, {}));
    if (const int row = files_->RowOf(current_); row >= 0) {
        selectionModel()->setCurrentIndex(files_->index(row, 0), QItemSelectionModel::NoUpdate);
    }
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(scrollPosition_);
    emit selectedRowsChanged();
}

}  // namespace ryx
