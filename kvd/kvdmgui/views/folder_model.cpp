#include "kvd/kvdmgui/views/folder_model.h"

#include "platform/file_names.h"

namespace kvdmgui {

void FolderModel::SetRows(std::vector<FolderRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int FolderModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant FolderModel::data(const QModelIndex& index, int role) const {
    const FolderRow& row = rows_[index.row()];
    const auto text = [&] {
        if (index.column() == Status) return StatusWord(row.status);
        return platform::ShownPath(platform::DecodePath(index.column() == Left ? row.left : row.right));
    };
    switch (role) {
        case Qt::DisplayRole: return text();
        case Qt::ToolTipRole: return index.column() == Status ? QVariant() : text();
        case Qt::ForegroundRole: return colors_.Foreground(SlotOf(row.status));
        case Qt::BackgroundRole: return colors_.Background(SlotOf(row.status));
        default: return {};
    }
}

QVariant FolderModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == Status ? tr("Status") : tr("Folder");
}

QString FolderModel::StatusWord(kvd::FolderStatus status) {
    switch (status) {
        case kvd::FolderStatus::Error: return tr("error");
        case kvd::FolderStatus::Identical: return tr("identical");
        case kvd::FolderStatus::Different: return tr("different");
        case kvd::FolderStatus::RightOnly: return tr("right only");
        case kvd::FolderStatus::LeftOnly: return tr("left only");
        case kvd::FolderStatus::FileAndFolder: return tr("conflict");
        default: return tr("undefined");
    }
}

}  // namespace kvdmgui
