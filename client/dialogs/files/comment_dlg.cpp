#include "client/dialogs/files/comment_dlg.h"

#include "client/dialogs/controls/messages.h"

namespace ryx {

CCommentDlg::CCommentDlg(const QString& caption, bool offerRecursive, QWidget* parent)
    : Dialog("commentDlg", caption, parent) {
    SetBody({Grow(Labelled(tr("&Comment:"), comment_)), recursive_});
    recursive_->setVisible(offerRecursive);
    SetInitialSize(58, 14);
}

bool CCommentDlg::Validate() {
    return CheckWireText({comment_});
}

CAddFolderDlg::CAddFolderDlg(const QString& folder, QWidget* parent)
    : CCommentDlg(tr("Add Folder: %1").arg(folder), true, parent) {
    setObjectName("addFolderDlg");
}

}  // namespace ryx
