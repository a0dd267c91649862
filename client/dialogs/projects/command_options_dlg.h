#pragma once

#include "client/dialogs/controls/dialog.h"

namespace ryx {

// Asks whether a command is to include the subprojects.
class CCommandOptionsDlg : public Dialog {
    Q_OBJECT

public:
    enum class Kind { GetProjectByLabel, ProjectDiff };

    CCommandOptionsDlg(Kind kind, bool recursive, QWidget* parent);

    bool Recursive() const { return recursive_->isChecked(); }

private:
    QCheckBox* recursive_;
};

}  // namespace ryx
