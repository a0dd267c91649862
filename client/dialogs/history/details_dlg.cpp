#include "client/dialogs/history/details_dlg.h"

#include "client/dialogs/controls/value_fields.h"

namespace ryx {

CDetailsDlg::CDetailsDlg(const HistoryEntry& entry, Program program, QWidget* parent)
    : Dialog("detailsDlg", program == Program::Client ? tr("History Details") : tr("Telvaro - History Details"),
             parent) {
    SetBody({Form({{tr("Label:"), ReadOnlyLine("label", entry.label)},
                   {tr("Action:"), ReadOnlyLine("action", entry.action)}}),
             Grow(Labelled(tr("Comment:"), ReadOnlyText("comment", JoinCommentLines(entry.comment, '\n'))))},
            QDialogButtonBox::Close);
    SetInitialSize(64, 18);
}

QString JoinCommentLines(const QString& comment, QChar separator) {
    return comment.split('\r', Qt::SkipEmptyParts).join(separator);
}

}  // namespace ryx
