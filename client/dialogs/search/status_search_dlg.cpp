#include "client/dialogs/search/status_search_dlg.h"

#include "client/core/model/file_record.h"
#include "client/dialogs/controls/messages.h"

namespace ryx {

CStatusSearchDlg::CStatusSearchDlg(const QString& user, QWidget* parent)
    : Dialog("statusSearchDlg", tr("Status Search"), parent),
      status_(ComboBox("status", {status::kCheckedOut, status::kEdited, status::kMissing, status::kMoreRecent,
                                  status::kNeedsMerge, status::kOld, status::kRenegade, status::kUnknown})),
      user_(LineEdit("user", user)) {
    SetBody({Form({{tr("Status:"), status_}, {tr("By User:"), Row({Grow(user_), allUsers_})}}), refreshFirst_,
             Group(tr("Search Area"), {currentProject_, subprojects_, allProjects_})});
    SetInitialSize(56);
    connect(status_, &QComboBox::currentIndexChanged, this, &CStatusSearchDlg::UpdateControls);
    connect(allUsers_, &QCheckBox::toggled, this, &CStatusSearchDlg::UpdateControls);
    UpdateControls();
}

StatusSearch CStatusSearchDlg::Search() const {
    return {.statusWord = status_->currentText(),
            .user = allUsers_->isChecked() ? QString() : user_->text(),
            .refreshFirst = refreshFirst_->isChecked(),
            .allProjects = allProjects_->isChecked(),
            .recursive = !currentProject_->isChecked()};
}

bool CStatusSearchDlg::Validate() {
    return !user_->isEnabled() || CheckWireText({user_});
}

void CStatusSearchDlg::UpdateControls() {
    const bool checkedOut = status_->currentText() == status::kCheckedOut;
    user_->setEnabled(checkedOut && !allUsers_->isChecked());
    allUsers_->setEnabled(checkedOut);
    refreshFirst_->setEnabled(!checkedOut);
}

}  // namespace ryx
