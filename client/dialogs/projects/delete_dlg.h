#pragma once

#include "client/dialogs/controls/dialog.h"

namespace ryx {

// Deletes a project, or some of its files. The user may edit which.
class CDeleteDlg : public Dialog {
    Q_OBJECT

public:
    // No files means the project itself.
    CDeleteDlg(const QString& project, const QStringList& files, QWidget* parent);

    // The project's path, or the files' names. None is empty.
    QStringList Items() const;
    bool DestroyPermanently() const { return destroy_->isChecked(); }

private:
    bool Validate() override;

    QStringList files_;
    QLineEdit* item_ = LineEdit("item");
    QCheckBox* destroy_ = CheckBox("destroy", tr("Destroy &Permanently"));
};

}  // namespace ryx
