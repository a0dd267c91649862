#pragma once

#include "client/dialogs/controls/dialog.h"

namespace ryx {

class CLabelDlg : public Dialog {
    Q_OBJECT

public:
    explicit CLabelDlg(QWidget* parent);

    QString LabelText() const { return label_->text(); }
    QString Comment() const { return comment_->toPlainText(); }

private:
    bool Validate() override;

    QLineEdit* label_ = LineEdit("label");
    QPlainTextEdit* comment_ = TextEdit("comment");
};

}  // namespace ryx
