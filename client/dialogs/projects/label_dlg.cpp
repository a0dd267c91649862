#include "client/dialogs/projects/label_dlg.h"

#include "client/dialogs/controls/messages.h"

namespace ryx {
namespace {

constexpr int kLongestLabel = 31;

}  // namespace

CLabelDlg::CLabelDlg(QWidget* parent) : Dialog("labelDlg", tr("Label"), parent) {
    label_->setMaxLength(kLongestLabel);
    SetBody({Labelled(tr("&Label:"), label_), Grow(Labelled(tr("&Comment:"), comment_))});
    SetInitialSize(56, 16);
}

bool CLabelDlg::Validate() {
    return CheckWireText({label_, comment_});
}

}  // namespace ryx
