#include "client/dialogs/connect/login_dlg.h"

#include <algorithm>

#include "client/dialogs/controls/messages.h"

namespace ryx {

CLoginDlg::CLoginDlg(const LoginQuestion& question, QWidget* parent)
    : Dialog("loginDlg", tr("Telvaro - Login to %1").arg(question.serverText), parent),
      databases_(question.databases),
      userName_(LineEdit("userName", question.preset.userName)),
      password_(PasswordEdit("password", question.preset.password)),
      database_(ComboBox("database")),
      rememberPassword_(CheckBox("rememberPassword", tr("&Remember my password"), question.preset.rememberPassword)) {
    for (const DatabaseEntry& entry : databases_) database_->addItem(entry.alias);
    const QString& preset = question.preset.database.name;
    const auto match = std::ranges::find_if(
        databases_, [&](const DatabaseEntry& entry) { return entry.name == preset || entry.alias == preset; });
    if (match != databases_.end()) database_->setCurrentIndex(static_cast<int>(match - databases_.begin()));

    SetBody({Form({{tr("&Username"), userName_}, {tr("&Password"), password_}, {tr("&Database"), database_}}),
             rememberPassword_})
        ->button(QDialogButtonBox::Ok)
        ->setText(tr("&Login"));
    SetInitialSize(52);

    if (!question.preset.userName.isEmpty()) {
        password_->setFocus();
        password_->selectAll();
    }
}

Credentials CLoginDlg::Answer() const {
    return {.userName = userName_->text(),
            .password = password_->text(),
            .database = databases_.empty() ? DatabaseEntry{} : databases_[database_->currentIndex()],
            .rememberPassword = rememberPassword_->isChecked()};
}

bool CLoginDlg::Validate() {
    return CheckWireText({userName_, password_});
}

}  // namespace ryx
