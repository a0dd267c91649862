#include "client/dialogs/projects/delete_dlg.h"

#include <limits>

#include "client/dialogs/controls/messages.h"

namespace ryx {
namespace {

QString Quoted(const QStringList& names) {
    return '"' + names.join("\" \"") + '"';
}

QStringList Unquoted(const QString& text) {
    const QStringList pieces = text.split('"');
    QStringList names;
    for (qsizetype piece = 1; piece + 1 < pieces.size(); piece += 2) names << pieces[piece];
    return names;
}

}  // namespace

CDeleteDlg::CDeleteDlg(const QString& project, const QStringList& files, QWidget* parent)
    : Dialog("deleteDlg", tr("Delete"), parent), files_(files) {
    item_->setMaxLength(std::numeric_limits<int>::max());
    item_->setText(files.isEmpty() ? project : Quoted(files));
    item_->setCursorPosition(0);
    SetBody({Form({{tr("&Item"), item_}}), destroy_});
    SetInitialSize(60);
}

QStringList CDeleteDlg::Items() const {
    // Taking the text apart would cut a name that itself holds a quote into the names of other files.
    if (!files_.isEmpty() && item_->text() == Quoted(files_)) return files_;
    QStringList items = files_.isEmpty() ? QStringList{item_->text()} : Unquoted(item_->text());
    items.removeAll(QString());
    return items;
}

bool CDeleteDlg::Validate() {
    return CheckWireText({item_});
}

}  // namespace ryx
