#pragma once

#include "client/core/protocol/replies.h"
#include "client/dialogs/controls/dialog.h"

namespace ryx {

class CBugDetailsDlg : public Dialog {
    Q_OBJECT

public:
    CBugDetailsDlg(const BugRecord& bug, QWidget* parent);
};

}  // namespace ryx
