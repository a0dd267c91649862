#pragma once

#include <optional>

#include "client/core/files/workspace.h"

namespace ryx {

// How one operation treats modified local copies. Its requests share it, so that an answer for all files, or Cancel,
// reaches the files that are still to come.
struct ModifiedFilePolicy {
    explicit ModifiedFilePolicy(const Settings& settings);

    // The choice for one modified copy, asking the user when that is called for. Nothing once the user has cancelled.
    std::optional<ModifiedFileChoice> Decide(UserInterface& ui, const QString& shownName);
    // The operation's own choice, made in its dialog.
    void Choose(ModifiedFileChoice made);
    // Each selected file starts again from the operation's choice, unless the user answered for all files.
    void StartNextFile();

    ModifiedFileChoice choice;
    bool prompt;
    bool applyToAll = false;
    bool cancelled = false;

private:
    // What the question preselects. Only a setting that names none of the choices makes it differ from the choice: that
    // acts as an automatic merge, but asks as merge later.
    ModifiedFileChoice offered_;
    ModifiedFileChoice startChoice_;
    ModifiedFileChoice startOffered_;
};

struct FetchDecision {
    enum class Action {
        Fetch,
        NotNeeded,  // The copy is current, or its edits are ignored.
        Keep,       // The user keeps the modified copy.
        Cancel,
    };

    Action action;
    // Set only for a modified copy. Hand it on with the request, so that the user is not asked twice and a copy that
    // is edited only after this decision is not covered by it.
    std::optional<ModifiedFileChoice> choice;
};

// Whether to ask for a file at all. `shownName` is how the question names it; `evenIfCurrent` is for a given version.
FetchDecision AskModifiedFileAction(const Workspace& workspace, const WorkingFile& file, ModifiedFilePolicy& policy,
                                    const QString& shownName, bool evenIfCurrent = false);

// Whether the settings say to leave this modified copy alone without a word.
bool IsEditIgnored(const Workspace& workspace, const WorkingFile& file);

}  // namespace ryx
