#include "client/dialogs/projects/set_working_folder_dlg.h"

#include <QDir>

#include "client/dialogs/controls/folder_picker.h"
#include "client/dialogs/controls/messages.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace ryx {

QString AbsoluteFolder(QString path) {
    if (path == "~" || path.startsWith("~/")) path[0] = '.';
    return QDir::cleanPath(QDir::home().absoluteFilePath(path));
}

CSetWorkingFolderDlg::CSetWorkingFolderDlg(const QString& initialFolder, QWidget* parent)
    : Dialog("setWorkingFolderDlg", tr("Set Working Folder"), parent), path_(LineEdit("path")) {
    auto* picker = new FolderPicker(tr("&Folders:"), tr("&Drives"));
    SetBody({Labelled(tr("&Name"), path_), Grow(picker)});
    SetInitialSize(64, 28);

    connect(picker, &FolderPicker::folderSelected, path_, &QLineEdit::setText);
    picker->ShowFolder(initialFolder);
    if (!initialFolder.isEmpty()) path_->setText(initialFolder);
}

bool CSetWorkingFolderDlg::Validate() {
    // No folder of its own: the project takes its parent's again.
    if (Folder().isEmpty()) return true;
    const QString folder = AbsoluteFolder(Folder());
    path_->setText(folder);
    if (platform::IsFolder(folder)) return true;

    const auto answer = ShowMessage(this, tr("%1: Directory doesn't exist.  Create it?").arg(folder),
                                    QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer != QMessageBox::Yes) return false;
    if (platform::CreateFolderPath(folder)) return true;
    ShowMessage(this, tr("%1: Unable to create directory.").arg(folder));
    return false;
}

}  // namespace ryx
