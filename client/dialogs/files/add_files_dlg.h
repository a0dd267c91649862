#pragma once

#include <QSet>

#include "client/dialogs/controls/dialog.h"
#include "client/dialogs/controls/folder_picker.h"
#include "client/dialogs/files/file_chooser.h"

namespace ryx {

// Either some files or one folder.
struct FilesToAdd {
    QStringList files;
    QString folder;
    QString comment;
    bool recursive = false;
    bool checkOut = false;
};

class CAddFilesDlg : public Dialog {
    Q_OBJECT

public:
    // `fileTypes` is the setting. The files that the project already has are not offered.
    CAddFilesDlg(const QString& startFolder, const QStringList& projectFiles, const QString& fileTypes,
                 QWidget* parent);

    const FilesToAdd& Answer() const { return answer_; }

private:
    // Asks for the comment.
    bool Validate() override;
    void ListFiles();

    QSet<QString> foldedProjectFiles_;
    FilesToAdd answer_;
    FolderPicker* folders_ = new FolderPicker(tr("Folders:"), tr("&Drives:"));
    QComboBox* types_;
    FileChooser* chooser_ = new FileChooser(tr("Files:"), tr("Files to add:"));
    QCheckBox* checkOut_ = CheckBox("checkOut", tr("&Checkout files after add"));
};

}  // namespace ryx
