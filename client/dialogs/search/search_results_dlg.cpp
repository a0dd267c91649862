#include "client/dialogs/search/search_results_dlg.h"

#include <algorithm>

#include <QHeaderView>
#include <QSet>

#include "client/core/model/database_path.h"
#include "client/core/text.h"
#include "client/dialogs/controls/icons.h"

namespace ryx {
namespace {

using Action = CSearchResultsDlg::Action;

struct ActionButton {
    Action action;
    const char* name;
    const char* text;
};

constexpr ActionButton kButtons[] = {
    {Action::View, "view", QT_TR_NOOP("View...")},
    {Action::Get, "get", QT_TR_NOOP("Get Latest Version...")},
    {Action::CheckOut, "checkOut", QT_TR_NOOP("Check Out")},
    {Action::CheckIn, "checkIn", QT_TR_NOOP("Check In ...")},
    {Action::UndoCheckOut, "undoCheckOut", QT_TR_NOOP("Undo Check Out")},
    {Action::ShowDifferences, "showDifferences", QT_TR_NOOP("Show Differences...")},
    {Action::ShowMerge, "showMerge", QT_TR_NOOP("Show Merge...")},
    {Action::ShowHistory, "showHistory", QT_TR_NOOP("Show History...")},
};

// What the selected files have in common.
struct Selected {
    bool single = false;
    bool mine = true;
    bool noneMissing = true;  // Of those that have a working folder.
    bool allHaveFolders = true;

    bool Allows(Action action) const {
        const bool oneLocalFile = single && noneMissing && allHaveFolders;
        switch (action) {
            case Action::View:
            case Action::ShowDifferences:
            case Action::ShowMerge: return oneLocalFile;
            case Action::Get: return true;
            case Action::CheckOut: return !mine;
            case Action::CheckIn: return mine && (single ? oneLocalFile : noneMissing);
            case Action::UndoCheckOut: return mine;
            case Action::ShowHistory: return single;
        }
        return false;
    }
};

int Compare(const FoundFile& a, const FoundFile& b, bool userFirst) {
    const int byUser = a.user.compare(b.user, Qt::CaseInsensitive);
    if (userFirst && byUser != 0) return byUser;
    const int byPath = a.path.compare(b.path, Qt::CaseInsensitive);
    return byPath != 0 ? byPath : byUser;
}

}  // namespace

CSearchResultsDlg::CSearchResultsDlg(SearchResults results, const ProjectTree& tree, SearchOrder& order,
                                     Program program, QWidget* parent)
    : Dialog("searchResultsDlg", tr("Status Search: %1").arg(results.statusWord), parent),
      tree_(tree),
      order_(order),
      statusWord_(results.statusWord),
      user_(results.user),
      model_(new Model(Columns(), std::bind_front(&CSearchResultsDlg::IconOf, this), this)) {
    model_->SetRows(std::move(results.files));
    list_->setModel(model_);
    setLayout(Row({Grow(list_), MakeButtons(program)}));

    QHeaderView* header = list_->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->setTextElideMode(Qt::ElideMiddle);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(std::min(order.column, header->count() - 1), order.direction);
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder direction) {
        order_ = {column, direction};
        Sort();
    });
    connect(list_, &CSelListCtrl::selectedRowsChanged, this, &CSearchResultsDlg::UpdateButtons);
    Sort();
    SetInitialSize(100, 24);
}

bool CSearchResultsDlg::IsSearchFor(QLatin1String statusWord) const {
    return statusWord_.compare(statusWord, Qt::CaseInsensitive) == 0;
}

void CSearchResultsDlg::RemoveFiles(const QStringList& paths) {
    const QSet<QString> removed(paths.begin(), paths.end());
    std::vector<FoundFile> files = model_->Rows();
    std::erase_if(files, [&](const FoundFile& file) { return removed.contains(file.path); });
    model_->SetRows(std::move(files));
    UpdateButtons();
}

std::vector<CSearchResultsDlg::Model::Column> CSearchResultsDlg::Columns() const {
    std::vector<Model::Column> columns{{tr("File"), &FoundFile::path}};
    if (IsSearchFor(status::kCheckedOut)) columns.push_back({tr("User"), &FoundFile::user});
    return columns;
}

QIcon CSearchResultsDlg::IconOf(const FoundFile& file) const {
    const auto [project, name] = SplitAtLastSeparator(file.path);
    const CFileRecord* record = tree_.FindFile(project, name);
    return FileIcon(FileMarks{.pinned = record && record->pinVersion > 0,
                              .checkedOut = IsSearchFor(status::kCheckedOut),
                              .shared = record && record->shared});
}

QStringList CSearchResultsDlg::SelectedPaths() const {
    QStringList paths;
    for (const int row : list_->GetSelectedItems()) paths << model_->Rows()[row].path;
    // A file that several users have checked out has a row for each.
    paths.removeDuplicates();
    return paths;
}

QBoxLayout* CSearchResultsDlg::MakeButtons(Program program) {
    QPushButton* close = PushButton("close", tr("Close"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    QBoxLayout* column = Column({close});
    for (const ActionButton& entry : kButtons) {
        if (program == Program::Provider && entry.action != Action::ShowMerge) continue;
        QPushButton* button = buttons_[entry.action] = PushButton(entry.name, tr(entry.text));
        connect(button, &QPushButton::clicked, this,
                [this, action = entry.action] { emit actionRequested(action, SelectedPaths()); });
        column->addWidget(button);
    }
    column->addStretch();
    return column;
}

void CSearchResultsDlg::Sort() {
    const QStringList selectedPaths = SelectedPaths();
    const bool userFirst = list_->header()->sortIndicatorSection() > 0;
    const int sign = order_.direction == Qt::AscendingOrder ? 1 : -1;
    std::vector<FoundFile> files = model_->Rows();
    std::ranges::sort(files,
                      [&](const FoundFile& a, const FoundFile& b) { return sign * Compare(a, b, userFirst) < 0; });

    const QSet<QString> selected(selectedPaths.begin(), selectedPaths.end());
    std::vector<int> rows;
    for (int row = 0; row < std::ssize(files); ++row) {
        if (selected.contains(files[row].path)) rows.push_back(row);
    }
    model_->SetRows(std::move(files));
    list_->SelectRows(rows);
    UpdateButtons();
}

void CSearchResultsDlg::UpdateButtons() {
    const std::vector<int> rows = list_->GetSelectedItems();
    const bool edited = IsSearchFor(status::kEdited);
    const bool checkedOut = IsSearchFor(status::kCheckedOut);
    Selected selected{.single = rows.size() == 1};
    for (const int row : rows) {
        const FoundFile& file = model_->Rows()[row];
        const auto [project, name] = SplitAtLastSeparator(file.path);
        const QString folder = tree_.GetProjectWorkingFolder(project);
        selected.mine &= edited || (checkedOut && EqualsIgnoringCase(file.user, user_));
        selected.allHaveFolders &= !folder.isEmpty();
        selected.noneMissing = selected.noneMissing && (folder.isEmpty() || StatLocalCopy(folder, name));
    }
    for (const auto& [action, button] : buttons_) button->setEnabled(!rows.empty() && selected.Allows(action));
}

}  // namespace ryx
