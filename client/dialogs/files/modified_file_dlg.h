#pragma once

#include <optional>

#include "client/dialogs/controls/dialog.h"
#include "client/dialogs/files/modified_file_choices.h"

namespace ryx {

class CModifiedFileDlg : public Dialog {
    Q_OBJECT

public:
    CModifiedFileDlg(const QString& message, ModifiedFileChoice preset, QWidget* parent);

    // Runs it. Nothing when it is cancelled.
    std::optional<ModifiedFileAnswer> Ask();

private:
    ModifiedFileChoices* choices_;
    QCheckBox* applyToAll_;
};

}  // namespace ryx
