#pragma once

#include "client/dialogs/controls/dialog.h"

namespace ryx {

// A relative path would lead elsewhere in each program that shares the cache, so it starts from the home folder.
QString AbsoluteFolder(QString path);

class CSetWorkingFolderDlg : public Dialog {
    Q_OBJECT

public:
    CSetWorkingFolderDlg(const QString& initialFolder, QWidget* parent);

    // Once it is accepted: an existing folder's absolute path, or empty.
    QString Folder() const { return path_->text(); }

private:
    bool Validate() override;

    QLineEdit* path_;
};

}  // namespace ryx
