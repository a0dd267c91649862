#include "scc/dialogs/update_bugs_dlg.h"

#include <QPushButton>

#include "client/dialogs/controls/messages.h"

namespace scc {

CUpdateBugsDlg::CUpdateBugsDlg(QWidget* parent) : Dialog("updateBugsDlg", tr("Update Bugs"), parent) {
    QPushButton* browse = ryx::PushButton("browse", tr("&Browse"));
    QLabel* label = ryx::Label(tr("Bug &IDs:"));
    label->setBuddy(bugIds_);
    SetBody({ryx::Row({label, ryx::Grow(bugIds_), browse}), ryx::Row({resolve_, addComment_, ryx::Stretch()})});
    SetInitialSize(56);
    connect(browse, &QPushButton::clicked, this, &CUpdateBugsDlg::browseRequested);
}

ryx::BugUpdate CUpdateBugsDlg::Update() const {
    return {.ids = bugIds_->text().trimmed(), .resolve = resolve_->isChecked(), .addComment = addComment_->isChecked()};
}

bool CUpdateBugsDlg::Validate() {
    return ryx::CheckWireText({bugIds_});
}

}  // namespace scc
