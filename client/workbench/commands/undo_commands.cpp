#include "client/workbench/commands/undo_commands.h"

#include "client/workbench/commands/check_outs.h"
#include "client/workbench/commands/get_commands.h"

namespace ryx {
namespace {

QString CookieOf(LocalCopyAction action) {
    if (action == LocalCopyAction::Delete) return cookie::kUndoDelete;
    return action == LocalCopyAction::Leave ? cookie::kUndoLeave : cookie::kUndoReplace;
}

}  // namespace

void UndoCommands::OnUndoCheckOut() {
    const Selection selection = context_.selection();
    Settings& settings = context_.settings;
    const bool dontReplace = settings.Get(kDontReplaceDuringUndo);
    const Flag& showOptions = selection.tree ? kProjectUndoDialog : kFileUndoDialog;
    UndoOptions options{.localCopy = dontReplace ? LocalCopyAction::Leave : LocalCopyAction::Replace,
                        .recursive = settings.Get(kRecurseProjects),
                        .shiftOnly = !settings.Get(showOptions)};
    if (context_.ShowsOptions(showOptions)) {
        CUndoCheckoutDlg dialog(SelectedItemText(selection), selection.tree, options, context_.window);
        if (!dialog.Run()) return;
        options = dialog.Options();
        settings.Set(showOptions, !options.shiftOnly);
    }

    // An undo throws edits away, so it asks even where a get would not.
    const SharedPolicy policy = context_.NewPolicy();
    policy->prompt = !dontReplace;
    policy->choice = dontReplace ? ModifiedFileChoice::MergeLater : ModifiedFileChoice::Overwrite;

    const auto step = [this, policy, action = options.localCopy](const WorkingFile& file) {
        return !ConfirmCheckOut(context_, file, QObject::tr("undo checkout")) || UndoCheckOutFile(file, action, policy);
    };
    if (!selection.tree) return ForEachListedFile(session_, selection.project, selection.files, step);
    ForEachFileOfProjects(session_, selection.project,
                          {.cookie = CookieOf(options.localCopy), .recursive = options.recursive, .policy = policy},
                          step);
}

bool UndoCommands::UndoCheckOutFile(const WorkingFile& file, LocalCopyAction action, const SharedPolicy& policy) {
    const BusyShare busy = session_.BeginBusy();
    std::optional choice = ModifiedFileChoice::MergeLater;
    if (action == LocalCopyAction::Replace && session_.Files().IsModified(file)) {
        choice = policy->Decide(session_.User(), file.DatabasePath());
        if (!choice) return false;
    }

    const auto settleLocalCopy = [=, this](const CProtocolMessage&) {
        if (action == LocalCopyAction::Delete) DeleteLocalCopy(file);
        if (choice != ModifiedFileChoice::MergeLater) FetchFile(session_, file, {}, policy, choice);
    };
    session_.Send(requests::UndoCheckOut(file.project, file.name),
                  {.leaveWritable = action == LocalCopyAction::Leave, .onSuccess = settleLocalCopy});
    return true;
}

void UndoCommands::DeleteLocalCopy(const WorkingFile& file) {
    if (!platform::StatFile(file.LocalPath())) return;
    if (!platform::RemoveFile(file.LocalPath())) {
        return session_.User().ReportFailure(QObject::tr("Unable to delete file: %1").arg(file.name));
    }
    if (CFileRecord* record = session_.Files().Record(file)) record->ForgetLocalVersion();
    session_.Files().NoteChanged(file);
}

}  // namespace ryx
