#include "client/dialogs/files/modified_file_choices.h"

#include "client/dialogs/controls/layout.h"

namespace ryx {

ModifiedFileChoices::ModifiedFileChoices(ModifiedFileChoice preset, const QString& mergeLaterText) {
    const auto button = [&](ModifiedFileChoice choice, const QString& name, const QString& text) {
        QRadioButton* radio = RadioButton(name, text, choice == preset);
        buttons_.addButton(radio, static_cast<int>(choice));
        return radio;
    };
    setLayout(Column({
        button(ModifiedFileChoice::Overwrite, "overwrite", tr("Overwrite")),
        button(ModifiedFileChoice::MergeLater, "mergeLater", mergeLaterText),
        button(ModifiedFileChoice::AutomaticMerge, "automaticMerge", tr("Attempt automatic merge")),
    }));
    layout()->setContentsMargins({});
}

}  // namespace ryx
