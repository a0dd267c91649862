#include "client/core/files/modified_files.h"

namespace ryx {

ModifiedFilePolicy::ModifiedFilePolicy(const Settings& settings)
    : choice(ParseModifiedFileChoice(settings.Get(kHandleModifiedFiles))),
      prompt(settings.Get(kPromptForModified)),
      offered_(ParseOfferedChoice(settings.Get(kHandleModifiedFiles))),
      startChoice_(choice),
      startOffered_(offered_) {}

std::optional<ModifiedFileChoice> ModifiedFilePolicy::Decide(UserInterface& ui, const QString& shownName) {
    if (cancelled) return std::nullopt;
    if (!prompt || applyToAll) return choice;

    const auto answer = ui.AskModifiedFile(shownName + " may have been modified.", offered_);
    if (!answer) {
        cancelled = true;
        return std::nullopt;
    }
    applyToAll = answer->applyToAll;
    return choice = offered_ = answer->choice;
}

void ModifiedFilePolicy::Choose(ModifiedFileChoice made) {
    choice = offered_ = startChoice_ = startOffered_ = made;
}

void ModifiedFilePolicy::StartNextFile() {
    if (applyToAll) return;
    choice = startChoice_;
    offered_ = startOffered_;
}

FetchDecision AskModifiedFileAction(const Workspace& workspace, const WorkingFile& file, ModifiedFilePolicy& policy,
                                    const QString& shownName, bool evenIfCurrent) {
    using enum FetchDecision::Action;
    // Receiving leaves such a file to its merge program, whatever the user would choose.
    if (workspace.IsMergeRunning(file)) return {Fetch, ModifiedFileChoice::MergeLater};
    if (!workspace.IsModified(file)) {
        const bool current = GetLocalCopyState(workspace.LocalRecord(file), file.folder) == LocalCopyState::Current;
        return {current && !evenIfCurrent ? NotNeeded : Fetch};
    }
    // A copy whose version is unknown may be the very version that comes, which receiving finds out before it asks.
    const CFileRecord* record = workspace.LocalRecord(file);
    if (!record || record->localVersion < 0) return {Fetch};
    if (IsEditIgnored(workspace, file)) return {NotNeeded, ModifiedFileChoice::MergeLater};

    const auto choice = policy.Decide(workspace.ui, shownName);
    if (!choice) return {Cancel};
    return {choice == ModifiedFileChoice::MergeLater ? Keep : Fetch, choice};
}

bool IsEditIgnored(const Workspace& workspace, const WorkingFile& file) {
    return workspace.app.settings.Get(kIgnoreEditedFiles) && workspace.IsCheckedOutHere(file);
}

}  // namespace ryx
