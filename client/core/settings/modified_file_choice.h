#pragma once

#include <QString>

#include "client/core/settings/setting_table.h"

namespace ryx {

// What to do when a file arrives for a local copy that has been modified.
enum class ModifiedFileChoice { Overwrite, MergeLater, AutomaticMerge };

struct ModifiedFileAnswer {
    ModifiedFileChoice choice;
    bool applyToAll = false;
};

inline QString ToWord(ModifiedFileChoice choice) {
    constexpr const char* kWords[] = {word::kOverwrite, word::kMergeLater, word::kAutomaticMerge};
    return kWords[static_cast<int>(choice)];
}

inline ModifiedFileChoice ParseModifiedFileChoice(const QString& text) {
    for (const auto choice : {ModifiedFileChoice::Overwrite, ModifiedFileChoice::MergeLater}) {
        if (text.compare(ToWord(choice), Qt::CaseInsensitive) == 0) return choice;
    }
    return ModifiedFileChoice::AutomaticMerge;
}

// What the Modified File question preselects for the text: a text that names neither an overwrite nor an automatic
// merge asks as merge later, the choice that changes nothing.
inline ModifiedFileChoice ParseOfferedChoice(const QString& text) {
    for (const auto choice : {ModifiedFileChoice::Overwrite, ModifiedFileChoice::AutomaticMerge}) {
        if (text.compare(ToWord(choice), Qt::CaseInsensitive) == 0) return choice;
    }
    return ModifiedFileChoice::MergeLater;
}

}  // namespace ryx
