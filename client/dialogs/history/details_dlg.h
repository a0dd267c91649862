#pragma once

#include "client/core/protocol/replies.h"
#include "client/core/settings/setting.h"
#include "client/dialogs/controls/dialog.h"

namespace ryx {

// One entry of a history in full.
class CDetailsDlg : public Dialog {
    Q_OBJECT

public:
    CDetailsDlg(const HistoryEntry& entry, Program program, QWidget* parent);
};

// The comment's lines that are not empty, joined by the separator.
QString JoinCommentLines(const QString& comment, QChar separator);

}  // namespace ryx
