#include "client/workbench/commands/compare_commands.h"

#include "client/dialogs/controls/messages.h"
#include "client/dialogs/files/resolve_status_dlg.h"
#include "client/dialogs/projects/command_options_dlg.h"
#include "client/workbench/commands/project_comparison.h"

namespace ryx {

void CompareCommands::OnShowDifferences() {
    const Selection selection = context_.selection();
    ShowDifferences(selection.project, selection.FilesActedOn().value(0));
}

void CompareCommands::OnShowMerge() {
    const Selection selection = context_.selection();
    ShowMergeForFile(session_.Locate(selection.project, selection.files.value(0)));
}

void CompareCommands::OnResolveStatus() {
    const Selection selection = context_.selection();
    const WorkingFile file = session_.Locate(selection.project, selection.files.value(0));
    const CFileRecord* shown = session_.Files().Record(file);
    if (!shown) return;
    // A version that is listed only while the warning is open cannot have been merged.
    const int mergedVersion = shown->remoteVersion;

    if (context_.settings.Get(kShowResolveWarning)) {
        CResolveStatusDlg dialog(context_.window);
        const bool confirmed = dialog.Run();
        context_.settings.Set(kShowResolveWarning, !dialog.DoNotDisplay());
        if (!confirmed) return;
    }
    const BusyShare busy = session_.BeginBusy();
    if (CFileRecord* record = session_.Files().Record(file)) record->localVersion = mergedVersion;
    session_.Files().NoteChanged(file);
}

void CompareCommands::ShowDifferences(const QString& project, const QString& name) {
    if (!context_.EnsureWorkingFolder(project)) return;
    name.isEmpty() ? ShowDifferencesForProject(project) : ShowDifferencesForFile(session_.Locate(project, name));
}

void CompareCommands::CompareVersions(const QString& project, const QString& name, int left, int right) {
    const bool withLocal = right == kNoVersion;
    if (withLocal && !context_.EnsureWorkingFolder(project)) return;
    const WorkingFile file = session_.Locate(project, name);
    if (withLocal && !StatLocalCopy(file.folder, name)) {
        return ShowError(context_.window, QObject::tr("Unable to open file: %1").arg(file.LocalPath()));
    }
    const auto job = DiffJob::Create(withLocal ? file.LocalPath() : QString());
    if (!job) return ShowError(context_.window, QObject::tr("Unable to create temporary directory for diff."));
    FetchToTempFolder(job, DiffJob::kLeft, file, left);
    if (!withLocal) FetchToTempFolder(job, DiffJob::kRight, file, right);
}

void CompareCommands::ShowMergeForFile(const WorkingFile& file) {
    const CFileRecord* record = session_.Files().Record(file);
    if (!record || record->localVersion <= 0) {
        ShowMessage(
            context_.window,
            QObject::tr("Files of \"Unknown\" status cannot be merged because the baseline version is unknown."));
        return;
    }
    const auto job = MergeJob::Create(session_.Files(), file, record->localVersion);
    if (!job) return;
    for (const auto input : {requests::MergeInput::VisualBaseline, requests::MergeInput::VisualLatest}) {
        const auto store = [=, this](const FileReply& reply) { session_.Programs().LaunchMerge(job, input, reply); };
        session_.Send(job->Request(input), {.cache = CacheUse::Untouched, .onFile = store});
    }
}

void CompareCommands::ShowDifferencesForFile(const WorkingFile& file) {
    if (!StatLocalCopy(file.folder, file.name)) {
        return session_.User().ReportFailure(QObject::tr("Unable to open file: %1").arg(file.LocalPath()));
    }
    const auto job = DiffJob::Create(file.LocalPath());
    if (!job) return session_.User().ReportFailure(QObject::tr("Unable to create temp directory for diff"));
    FetchToTempFolder(job, DiffJob::kLeft, file);
}

void CompareCommands::ShowDifferencesForProject(const QString& project) {
    if (context_.settings.Get(kProjectDiffProgram).isEmpty()) {
        ShowMessage(context_.window, QObject::tr("You have not set a project diff program in the options dialog yet"));
        return;
    }
    CCommandOptionsDlg dialog(CCommandOptionsDlg::Kind::ProjectDiff, context_.settings.Get(kRecurseProjects),
                              context_.window);
    if (dialog.Run()) ProjectComparison::Start(session_, project, dialog.Recursive());
}

void CompareCommands::FetchToTempFolder(const std::shared_ptr<DiffJob>& job, DiffJob::Side side,
                                        const WorkingFile& file, int version) {
    const requests::GetFileOptions options{
        .checkoutProject = false, .modTime = requests::WantsModTime(context_.settings), .version = version};
    const auto store = [=, this](const FileReply& reply) { session_.Programs().LaunchFileDiff(job, side, reply); };
    session_.Send(requests::GetFile(file.project, file.name, options), {.cache = CacheUse::Untouched, .onFile = store});
}

}  // namespace ryx
