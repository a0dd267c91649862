#include "client/dialogs/files/check_in_dlg.h"

#include <algorithm>

#include "client/core/text.h"
#include "client/dialogs/controls/messages.h"

namespace ryx {

bool AreValidBugIds(const QString& text) {
    return std::ranges::all_of(QString(text).replace(';', ',').split(','), [](const QString& piece) {
        return piece.trimmed().isEmpty() || LeadingNumber(piece) != 0;
    });
}

CCheckInDlg::CCheckInDlg(const CRyxApp& app, Subject subject, QWidget* parent)
    : Dialog("checkInDlg", tr("Check In"), parent),
      diffAllowed_(subject != Subject::SeveralFiles),
      comment_(TextEdit("comment")),
      keepCheckedOut_(CheckBox("keepCheckedOut", tr("&Keep checked out"), app.settings.Get(kKeepCheckedOut))),
      removeLocalCopy_(CheckBox("removeLocalCopy", tr("Remove &local copy"), app.settings.Get(kRemoveAfterCheckIn))),
      recursive_(
          CheckBox("recursive", tr("&Recursive"), subject == Subject::Project && app.settings.Get(kRecurseProjects))),
      bugIds_(LineEdit("bugIds")),
      browse_(PushButton("browse", tr("Browse"))),
      resolve_(CheckBox("resolve", tr("Resolve"))),
      addComment_(CheckBox("addComment", tr("Add Check In Comment"))),
      diff_(PushButton("diff", tr("Diff"))) {
    QGroupBox* bugs =
        Group(tr("Update Bug IDs"), {Row({Grow(bugIds_), browse_}), Row({resolve_, addComment_, Stretch()})});
    QDialogButtonBox* buttons = SetBody({
        Grow(Labelled(tr("&Comment:"), comment_)),
        Row({keepCheckedOut_, removeLocalCopy_, recursive_, Stretch()}),
        bugs,
    });
    buttons->addButton(diff_, QDialogButtonBox::ResetRole);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    SetInitialSize(68, 22);

    recursive_->setEnabled(subject == Subject::Project);
    bugs->setEnabled(app.capabilities.bugTracking);
    SetReady(true);

    connect(diff_, &QPushButton::clicked, this, &CCheckInDlg::diffRequested);
    connect(browse_, &QPushButton::clicked, this, &CCheckInDlg::browseRequested);
}

CheckInAnswer CCheckInDlg::Answer() const {
    return {.comment = comment_->toPlainText(),
            .keepCheckedOut = keepCheckedOut_->isChecked(),
            .removeLocalCopy = removeLocalCopy_->isChecked(),
            .recursive = recursive_->isChecked(),
            .bugs = {.ids = bugIds_->text().trimmed(),
                     .resolve = resolve_->isChecked(),
                     .addComment = addComment_->isChecked()}};
}

void CCheckInDlg::TakeTypedText(const CCheckInDlg& replaced) {
    comment_->setPlainText(replaced.comment_->toPlainText());
    bugIds_->setText(replaced.bugIds_->text());
}

void CCheckInDlg::SetBugIds(const QStringList& ids) {
    bugIds_->setText(ids.join(','));
}

void CCheckInDlg::SetReady(bool ready) {
    ok_->setEnabled(ready);
    browse_->setEnabled(ready);
    diff_->setEnabled(ready && diffAllowed_);
}

void CCheckInDlg::SetBusyCursor(bool busy) {
    setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
    comment_->viewport()->setCursor(busy ? Qt::WaitCursor : Qt::IBeamCursor);
}

bool CCheckInDlg::Validate() {
    if (AreValidBugIds(bugIds_->text())) return CheckWireText({comment_, bugIds_});
    ShowError(this, tr("Bad Format.  Bug IDs must be integers separated by commas"));
    bugIds_->setFocus();
    return false;
}

}  // namespace ryx
