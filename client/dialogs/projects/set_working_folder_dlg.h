#pragma once

#include "client/dialogs/controls/dialog.h"

namespace ryx {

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
