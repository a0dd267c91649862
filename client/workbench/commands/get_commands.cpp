#include "client/workbench/commands/get_commands.h"

#include "client/dialogs/files/check_out_dlg.h"
#include "client/dialogs/files/get_dlg.h"
#include "client/workbench/commands/cookie_operation.h"

namespace ryx {
namespace {

using enum FetchDecision::Action;

QString AttributeCookie(bool writable) {
    return writable ? cookie::kMakeWritable : cookie::kMakeReadonly;
}

QString CheckOutCookie(bool forEditing, bool keepsLocalCopy) {
    if (forEditing) return keepsLocalCopy ? cookie::kEditFilesDontOverwrite : cookie::kEditFile;
    return keepsLocalCopy ? cookie::kFetchFilesDontOverwrite : QString();
}

bool HasLocalCopy(const WorkingFile& file) {
    return platform::StatFile(file.LocalPath()).has_value();
}

}  // namespace

void GetCommands::OnGetLatestVersion() {
    const Selection selection = context_.selection();
    if (!context_.EnsureWorkingFolder(selection.project)) return;

    Settings& settings = context_.settings;
    const SharedPolicy policy = context_.NewPolicy();
    const Flag& showOptions = selection.tree ? kProjectGetDialog : kFileGetDialog;
    GetOptions options{.writable = !settings.Get(kMakeFilesReadOnly),
                       .recursive = settings.Get(kRecurseProjects),
                       .prompt = policy->prompt,
                       .choice = policy->choice,
                       .shiftOnly = !settings.Get(showOptions)};
    if (context_.ShowsOptions(showOptions)) {
        CGetDlg dialog(SelectedItemText(selection), selection.tree, options, context_.window);
        if (!dialog.Run()) return;
        options = dialog.Options();
        settings.Set(showOptions, !options.shiftOnly);
        policy->prompt = options.prompt;
        policy->Choose(options.choice);
    }

    if (selection.tree) {
        const QLatin1String step = options.writable ? cookie::kFetchFilesWritable : cookie::kFetchFiles;
        return StartProjectFetch(selection.project, step, options.recursive, policy);
    }
    ForEachFile(session_, selection.project, selection.files, [&](const WorkingFile& file) {
        policy->StartNextFile();
        return GetSelectedFiles(file.project, file.name, {.writable = options.writable, .force = options.force},
                                policy);
    });
}

void GetCommands::OnCheckOut() {
    const Selection selection = context_.selection();
    if (!context_.EnsureWorkingFolder(selection.project)) return;

    Settings& settings = context_.settings;
    const Flag& showOptions = selection.tree ? kProjectCheckOutDialog : kFileCheckOutDialog;
    CheckOutOptions options{.dontGetLocalCopy = settings.Get(kDontReplaceLocalCopy),
                            .recursive = settings.Get(kRecurseProjects),
                            .shiftOnly = !settings.Get(showOptions)};
    const bool asks = context_.ShowsOptions(showOptions);
    if (asks) {
        CCheckOutDlg dialog(SelectedItemText(selection), selection.tree, options, context_.window);
        if (!dialog.Run()) return;
        options = dialog.Options();
        settings.Set(showOptions, !options.shiftOnly);
    }

    const SharedPolicy policy = context_.NewPolicy();
    if (selection.tree) {
        const QLatin1String step =
            asks && options.dontGetLocalCopy ? cookie::kFetchFilesDontOverwrite : cookie::kCheckoutFiles;
        return StartProjectFetch(selection.project, step, options.recursive, policy);
    }
    ForEachFile(session_, selection.project, selection.files, [&](const WorkingFile& file) {
        return CheckOutFile(file.project, file.name, {.dontGetLocalCopy = options.dontGetLocalCopy}, policy);
    });
}

bool GetCommands::GetSelectedFiles(const QString& project, const QString& name, const FileGet& get,
                                   const SharedPolicy& policy) {
    if (!context_.EnsureWorkingFolder(project)) return false;
    const BusyShare busy = session_.BeginBusy();
    const WorkingFile file = session_.Locate(project, name);
    const FetchDecision decision = AskModifiedFileAction(session_.Files(), file, *policy, file.name, get.version > 0);
    if (decision.action == Cancel) return false;

    if (decision.action == Fetch || get.force) {
        FetchFile(session_, file, {.cookie = AttributeCookie(get.writable), .version = get.version}, policy,
                  decision.choice);
    } else if (decision.action == NotNeeded) {
        session_.Send(requests::ReportCurrent(project, file.name), {.policy = policy, .choice = decision.choice});
    }
    return true;
}

bool GetCommands::CheckOutFile(const QString& project, const QString& name, const FileCheckOut& checkOut,
                               const SharedPolicy& policy) {
    if (!context_.EnsureWorkingFolder(project)) return false;
    const BusyShare busy = session_.BeginBusy();
    const WorkingFile file = session_.Locate(project, name);
    FetchDecision decision{Keep, ModifiedFileChoice::MergeLater};
    if (!checkOut.dontGetLocalCopy || !HasLocalCopy(file)) {
        decision = AskModifiedFileAction(session_.Files(), file, *policy, file.DatabasePath());
    }
    if (decision.action == Cancel) return false;
    if (decision.action == Fetch) FetchFile(session_, file, {}, policy, decision.choice);

    RequestContext context{.policy = policy, .choice = decision.choice};
    if (checkOut.onCheckedOut) context.onSuccess = [then = checkOut.onCheckedOut](const CProtocolMessage&) { then(); };
    const QString step = CheckOutCookie(checkOut.forEditing, decision.choice == ModifiedFileChoice::MergeLater);
    session_.Send(requests::CheckOutFile(project, file.name, step), std::move(context));
    return true;
}

void GetCommands::GetProjectByLabel(const QString& project, const QString& label, bool recursive) {
    const requests::GetProjectOptions options{
        .label = label, .ignoreRemoteDates = !context_.settings.Get(kViewRemoteColumn), .recursive = recursive};
    session_.Send(requests::GetProject(project, options), {.policy = context_.NewPolicy()});
}

void GetCommands::StartProjectFetch(const QString& project, QLatin1String step, bool recursive,
                                    const SharedPolicy& policy) {
    const auto onFileList = [=, this](const QString& listed) { FetchListedFiles(listed, step, policy); };
    StartCookieOperation(session_, project,
                         {.cookie = step, .recursive = recursive, .policy = policy, .onFileList = onFileList});
}

void GetCommands::FetchListedFiles(const QString& project, QLatin1String step, const SharedPolicy& policy) {
    const bool dontOverwrite = step == cookie::kFetchFilesDontOverwrite;
    const bool checkOut = dontOverwrite || step == cookie::kCheckoutFiles;
    const bool sparesLocalCopies = dontOverwrite || context_.settings.Get(kDontReplaceLocalCopy);
    const QString attribute = AttributeCookie(step == cookie::kFetchFilesWritable);

    ForEachFile(session_, project, [&](const WorkingFile& file) {
        const bool toCheckOut = checkOut && !session_.Files().IsCheckedOutHere(file);
        const bool skipFetch = toCheckOut && sparesLocalCopies && HasLocalCopy(file);
        const FetchDecision decision =
            skipFetch ? FetchDecision{Keep} : AskModifiedFileAction(session_.Files(), file, *policy, file.name);
        if (decision.action == Cancel) return false;

        if (decision.action == Fetch) FetchFile(session_, file, {.cookie = attribute}, policy, decision.choice);
        if (toCheckOut) {
            session_.Send(requests::CheckOutFile(project, file.name, CheckOutCookie(false, dontOverwrite || skipFetch)),
                          {.policy = policy, .choice = decision.choice});
        }
        return true;
    });
}

void FetchFile(Session& session, const WorkingFile& file, requests::GetFileOptions options, const SharedPolicy& policy,
               std::optional<ModifiedFileChoice> choice) {
    options.modTime = requests::WantsModTime(session.App().settings);
    options.modifiedFile = choice.value_or(policy->choice);
    session.Send(requests::GetFile(file.project, file.name, options), {.policy = policy, .choice = choice});
}

}  // namespace ryx
