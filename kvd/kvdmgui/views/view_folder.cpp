#include "kvd/kvdmgui/views/view_folder.h"

#include <algorithm>

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QShortcut>
#include <QTableView>

#include "kvd/kvdmgui/views/title_label.h"

namespace kvdmgui {
namespace {

constexpr int kListGap = 3;
constexpr int kLeastColumnWidth = 100;
constexpr int kCellPadding = 4;

// Home and End go to the first and the last row, as in any list of rows.
class FolderList : public QTableView {
protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        if (action != MoveHome && action != MoveEnd) return QTableView::moveCursor(action, modifiers);
        const int rows = model()->rowCount();
        if (rows == 0) return {};
        return model()->index(action == MoveHome ? 0 : rows - 1, std::max(currentIndex().column(), 0));
    }
};

}  // namespace

kvdmgui_view_folder::kvdmgui_view_folder(Host& host, QWidget* parent)
    : QWidget(parent),
      host_(host),
      model_(new FolderModel(host.Colors(), this)),
      list_(new FolderList),
      leftTitle_(new TitleLabel),
      rightTitle_(new TitleLabel) {
    hide();
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, kListGap, 0, 0);
    // Puts each title over its column.
    layout->setHorizontalSpacing(kLeastColumnWidth);
    layout->setVerticalSpacing(2 * kListGap);
    layout->addWidget(leftTitle_, 0, 0);
    layout->addWidget(rightTitle_, 0, 1);
    layout->addWidget(list_, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    SetUpList();
    fitted_ = ColumnWidths();
    TakeFont();
}

void kvdmgui_view_folder::SetUpList() {
    list_->setObjectName("folderList");
    list_->setModel(model_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setTabKeyNavigation(false);
    list_->setWordWrap(false);
    list_->setTextElideMode(Qt::ElideMiddle);
    list_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setMinimumSectionSize(1);
    list_->horizontalHeader()->setSectionsClickable(false);
    list_->horizontalHeader()->setHighlightSections(false);
    list_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list_->viewport()->installEventFilter(this);

    const auto open = [this] { host_.RunCommand(ViewCommand::OpenPair); };
    connect(list_, &QTableView::doubleClicked, this, open);
    auto* enter = new QShortcut(list_);
    enter->setKeys({Qt::Key_Return, Qt::Key_Enter});
    enter->setContext(Qt::WidgetShortcut);
    // Enter opens the current row, even where Ctrl+Space took its selection away.
    connect(enter, &QShortcut::activated, this, [this, open] {
        MakeCurrent(list_->currentIndex().row());
        open();
    });
}

void kvdmgui_view_folder::SetRows(std::vector<FolderRow> rows) {
    model_->SetRows(std::move(rows));
    MakeCurrent(0);
}

void kvdmgui_view_folder::MakeCurrent(int row) {
    if (row < 0 || row >= model_->rowCount({})) return;
    list_->selectionModel()->setCurrentIndex(model_->index(row, FolderModel::Left),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void kvdmgui_view_folder::Present(const PanelSpec& left, const PanelSpec& right) {
    leftTitle_->Show(left);
    rightTitle_->Show(right);
    list_->setFocus();
}

const FolderRow* kvdmgui_view_folder::SelectedRow() const {
    const QModelIndexList selected = list_->selectionModel()->selectedRows();
    return selected.isEmpty() ? nullptr : &model_->Row(selected.first().row());
}

void kvdmgui_view_folder::TakeFont() {
    setFont(host_.TextFont());
    list_->setFont(font());
    list_->verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 2 * kCellPadding);
    FitColumns();
}

bool kvdmgui_view_folder::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize) FitColumns();
    return false;
}

kvdmgui_view_folder::Widths kvdmgui_view_folder::ColumnWidths() const {
    return {list_->columnWidth(FolderModel::Left), list_->columnWidth(FolderModel::Status),
            list_->columnWidth(FolderModel::Right)};
}

void kvdmgui_view_folder::FitColumns() {
    if (ColumnWidths() != fitted_) return;
    const int longestWord = fontMetrics().horizontalAdvance(FolderModel::StatusWord(kvd::FolderStatus::RightOnly));
    const int status = std::max(kLeastColumnWidth, longestWord + 4 * kCellPadding);
    const int rest = list_->viewport()->width() - status;
    fitted_ = {std::max(kLeastColumnWidth, rest / 2), status, std::max(kLeastColumnWidth, rest - rest / 2)};
    for (int column = 0; column < FolderModel::ColumnCount; ++column) list_->setColumnWidth(column, fitted_[column]);
}

}  // namespace kvdmgui
