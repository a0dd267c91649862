#include "client/dialogs/files/add_files_dlg.h"

#include <QDir>

#include "client/dialogs/files/comment_dlg.h"
#include "client/dialogs/options/file_groups.h"
#include "platform/files.h"

namespace ryx {

CAddFilesDlg::CAddFilesDlg(const QString& startFolder, const QStringList& projectFiles, const QString& fileTypes,
                           QWidget* parent)
    : Dialog("addFilesDlg", tr("Add Files"), parent), types_(ComboBox("fileTypes", FileGroupFilters(fileTypes))) {
    for (const QString& name : projectFiles) foldedProjectFiles_ << name.toCaseFolded();
    types_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    QBoxLayout* files = Column({Grow(chooser_), Labelled(tr("&List files of type:"), types_)});
    SetBody({Grow(Row({Grow(folders_), Grow(files, 2)})), checkOut_});
    SetInitialSize(116, 28);
    // The folders take a third of the width. A long drive below them widens the dialog instead of taking the room of
    // the lists.
    layout()->activate();
    const int lists = files->geometry().width();
    const int shortfall = ((lists + folders_->width()) * 2 + 2) / 3 - lists;
    if (shortfall > 0) resize(width() + shortfall, height());

    connect(folders_, &FolderPicker::folderSelected, this, &CAddFilesDlg::ListFiles);
    connect(types_, &QComboBox::currentIndexChanged, this, &CAddFilesDlg::ListFiles);
    folders_->ShowFolder(startFolder);
}

bool CAddFilesDlg::Validate() {
    FilesToAdd answer{.checkOut = checkOut_->isChecked()};
    for (const ChosenFile& file : chooser_->Chosen()) answer.files << platform::JoinPath(file.origin, file.name);
    if (answer.files.isEmpty()) answer.folder = folders_->CurrentFolder();

    const auto ask = [&](CCommentDlg&& dialog) {
        if (!dialog.Run()) return false;
        answer.comment = dialog.Comment();
        answer.recursive = dialog.Recursive();
        answer_ = answer;
        return true;
    };
    return answer.files.isEmpty() ? ask(CAddFolderDlg(answer.folder, this)) : ask(CCommentDlg(this));
}

void CAddFilesDlg::ListFiles() {
    const QString folder = folders_->CurrentFolder();
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    names.removeIf([this](const QString& name) { return foldedProjectFiles_.contains(name.toCaseFolded()); });
    chooser_->Offer(folder, types_->count() > 0 ? FilterFileNames(names, types_->currentText()) : names);
}

}  // namespace ryx
