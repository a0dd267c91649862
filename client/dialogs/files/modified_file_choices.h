#pragma once

#include <QButtonGroup>
#include <QWidget>

#include "client/core/settings/modified_file_choice.h"

namespace ryx {

// The three ways to treat a modified local copy, as radio buttons.
class ModifiedFileChoices : public QWidget {
    Q_OBJECT

public:
    // Only the Get dialog gives merging later a mnemonic.
    ModifiedFileChoices(ModifiedFileChoice preset, const QString& mergeLaterText);

    ModifiedFileChoice Choice() const { return static_cast<ModifiedFileChoice>(buttons_.checkedId()); }

private:
    QButtonGroup buttons_;
};

}  // namespace ryx
