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

// Whether the text is the word of one of the choices, where the parse above takes any other text as the last.
inline bool NamesModifiedFileChoice(const QString& text) {
    return text.compare(word::kAutomaticMerge, Qt::CaseInsensitive) == 0 ||
           ParseModifiedFileChoice(text) != ModifiedFileChoice::AutomaticMerge;
}

}  // namespace ryx
