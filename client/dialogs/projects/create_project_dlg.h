#pragma once

#include "client/dialogs/controls/dialog.h"

namespace ryx {

class CCreateProjectDlg : public Dialog {
    Q_OBJECT

public:
    explicit CCreateProjectDlg(QWidget* parent) : CCreateProjectDlg(tr("Create Project"), {}, parent) {}
    CCreateProjectDlg(const QString& caption, const QString& name, QWidget* parent);

    QString Name() const { return name_->text(); }
    QString Comment() const { return comment_->toPlainText(); }

private:
    bool Validate() override;

    QLineEdit* name_;
    QPlainTextEdit* comment_ = TextEdit("comment");
};

}  // namespace ryx
