#include "client/workbench/views/file_list_model.h"

#include <algorithm>

#include <QElapsedTimer>

#include "client/core/model/database_path.h"
#include "client/core/text.h"
#include "client/dialogs/controls/icons.h"

namespace ryx {
namespace {

constexpr int kShortestBatchMs = 100;
// However long the list, keeping it current takes about a tenth of the time at most.
constexpr int kBatchToFlushRatio = 10;

}  // namespace

FileListModel::FileListModel(ProjectTree& tree, FileOrder order, QObject* parent)
    : QAbstractTableModel(parent), tree_(tree), order_(order) {
    batch_.setSingleShot(true);
    batch_.setInterval(kShortestBatchMs);
    connect(&batch_, &QTimer::timeout, this, &FileListModel::Flush);

    connect(&tree, &ProjectTree::fileChanged, this, [this](const QString& project, const QString& name) {
        if (!IsShown(project)) return;
        staleNames_ << name;
        ScheduleFlush();
    });
    connect(&tree, &ProjectTree::filesChanged, this, [this](const QString& project) {
        if (IsShown(project)) MarkAllStale();
    });
    connect(&tree, &ProjectTree::projectChanged, this, [this](const QString& project) {
        if (IsWithinProject(project_, project)) MarkAllStale();
    });
    connect(&tree, &ProjectTree::reloaded, this, &FileListModel::MarkAllStale);
}

void FileListModel::ShowProject(const QString& project, const QString& user) {
    if (!IsShown(project)) SetRows({});
    project_ = project;
    user_ = user;
    UpdateProjectRows();
}

void FileListModel::UpdateProjectRows() {
    batch_.stop();
    staleNames_.clear();
    allStale_ = false;

    std::vector<FileRow> rows;
    if (CProjectRecord* project = tree_.FindProjectItem(project_)) {
        const QString folder = project->GetWorkingFolder();
        rows.reserve(project->Files().size());
        for (const QString& name : project->FileNames()) rows.push_back(MakeRow(*project->FindFile(name), folder));
    }
    SetRows(std::move(rows));
}

void FileListModel::Flush() {
    if (!allStale_ && staleNames_.isEmpty()) return;
    QElapsedTimer clock;
    clock.start();
    if (allStale_ || !UpdateFileRows(std::exchange(staleNames_, {}))) UpdateProjectRows();
    batch_.setInterval(std::max(kShortestBatchMs, kBatchToFlushRatio * static_cast<int>(clock.elapsed())));
}

void FileListModel::Sort(FileOrder order) {
    order_ = order;
    SetRows(rows_);
}

int FileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FileListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFileColumnCount;
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
    const FileRow& row = rows_[index.row()];
    const auto column = static_cast<FileColumn>(index.column());
    if (role == Qt::DisplayRole) return row.Text(column);
    if (role == Qt::DecorationRole && column == FileColumn::File) return FileIcon(row.record);
    return {};
}

QVariant FileListModel::headerData(int section, Qt::Orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    return QStringList{tr("File"),          tr("User"),           tr("Local Date"), tr("Remote Date"),
                       tr("Local Version"), tr("Remote Version"), tr("Status")}
        .value(section);
}

bool FileListModel::IsShown(const QString& project) const {
    return EqualsIgnoringCase(project, project_);
}

void FileListModel::ScheduleFlush() {
    if (!batch_.isActive()) batch_.start();
}

void FileListModel::MarkAllStale() {
    allStale_ = true;
    ScheduleFlush();
}

FileRow FileListModel::MakeRow(CFileRecord& record, const QString& folder) const {
    const auto local = StatLocalCopy(folder, record.name);
    // The cache must forget the copy too, or it would claim the version again after a restart.
    if (!local && (record.localVersion != kNoVersion || record.localDate)) {
        record.ForgetLocalVersion();
        tree_.NoteFileChanged(project_, record.name);
    }
    return {.record = record,
            .key = record.name.toCaseFolded(),
            .localDate = local ? std::optional(WholeSeconds(local->modified)) : std::nullopt,
            .status = record.GetStatusText(project_, local, user_)};
}

bool FileListModel::UpdateFileRows(const QSet<QString>& names) {
    CProjectRecord* project = tree_.FindProjectItem(project_);
    if (!project) return false;

    const QString folder = project->GetWorkingFolder();
    bool sorted = true;
    for (const QString& name : names) {
        CFileRecord* record = project->FindFile(name);
        const int row = RowOf(name);
        if (!record || row < 0) return false;
        rows_[row] = MakeRow(*record, folder);
        sorted = sorted && IsInPlace(row);
    }
    sorted ? NoteTextsChanged() : SetRows(rows_);
    return true;
}

bool FileListModel::IsInPlace(int row) const {
    return std::is_sorted(rows_.begin() + std::max(row - 1, 0), rows_.begin() + std::min(row + 2, rowCount()), order_);
}

void FileListModel::NoteTextsChanged() {
    if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, kFileColumnCount - 1));
}

void FileListModel::SetRows(std::vector<FileRow> rows) {
    // Rows are big, so each is moved only once.
    std::vector<FileRow*> sorted;
    sorted.reserve(rows.size());
    for (FileRow& row : rows) sorted.push_back(&row);
    std::ranges::stable_sort(sorted, [this](const FileRow* a, const FileRow* b) { return order_(*a, *b); });

    // A reset would interrupt a double-click or a drag, and cost the view a new layout.
    if (std::ranges::equal(sorted, rows_, {}, &FileRow::key, &FileRow::key)) {
        std::ranges::transform(sorted, rows_.begin(), [](FileRow* row) { return std::move(*row); });
        return NoteTextsChanged();
    }

    beginResetModel();
    rows_.clear();
    rows_.reserve(rows.size());
    rowByKey_.clear();
    rowByKey_.reserve(static_cast<qsizetype>(rows.size()));
    for (FileRow* row : sorted) {
        rowByKey_.insert(row->key, rowCount());
        rows_.push_back(std::move(*row));
    }
    endResetModel();
}

}  // namespace ryx
