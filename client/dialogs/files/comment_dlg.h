#pragma once

#include "client/dialogs/controls/dialog.h"

namespace ryx {

// Asks for a comment and, if the opener wants, whether to include what lies below.
class CCommentDlg : public Dialog {
    Q_OBJECT

public:
    // For files that are being added.
    explicit CCommentDlg(QWidget* parent) : CCommentDlg(tr("Add Files Comment"), false, parent) {}
    CCommentDlg(const QString& caption, bool offerRecursive, QWidget* parent);

    void SetComment(const QString& comment) { comment_->setPlainText(comment); }
    QString Comment() const { return comment_->toPlainText(); }
    bool Recursive() const { return recursive_->isChecked(); }

private:
    bool Validate() override;

    QPlainTextEdit* comment_ = TextEdit("comment");
    QCheckBox* recursive_ = CheckBox("recursive", tr("&Recursive"));
};

class CAddFolderDlg : public CCommentDlg {
    Q_OBJECT

public:
    CAddFolderDlg(const QString& folder, QWidget* parent);
};

}  // namespace ryx
