#include "scc/operations/inspection.h"

#include <chrono>

#include <QTimer>

#include "client/core/files/completions.h"
#include "client/core/jobs/diff_job.h"
#include "client/core/jobs/merge_job.h"
#include "client/core/protocol/replies.h"
#include "client/core/protocol/requests.h"
#include "client/dialogs/history/history_dlg.h"
#include "client/dialogs/properties/properties_dlg.h"
#include "client/dialogs/search/search_results_dlg.h"
#include "platform/files.h"
#include "scc/host/gate.h"
#include "scc/host/host_application.h"
#include "scc/operations/file_batch.h"
#include "scc/operations/file_commands.h"
#include "scc/session/reply_handler.h"

namespace scc {
namespace {

namespace requests = ryx::requests;
using ryx::kNoVersion;
using ryx::WorkingFile;

constexpr std::chrono::milliseconds kMergeWatchInterval{100};

}  // namespace

SCCRTN Inspection::DiffFiles(const QString& path, bool quick) {
    const std::optional<WorkingFile> file = context_.MapFile(path);
    const std::optional<platform::FileInfo> local = platform::StatFile(path);
    if (!file || !local) return SCC_E_FILENOTEXIST;

    const auto compare = [&]() -> SCCRTN {
        const auto busy = session_.TryCacheAccess();
        // A quick diff stays off the network: records answer as they stand, even when a reload of the cache has
        // marked their list as not fresh. Only a project that has never had one asks the server.
        const ryx::CProjectRecord* project = session_.Tree().FindProjectItem(file->project);
        if (project && (!quick || project->Files().empty())) session_.EnsureFileList(file->project);
        if (!session_.Files().Record(*file)) return SCC_E_FILENOTEXIST;
        const ryx::CFileRecord* record = session_.Files().LocalRecord(*file);
        return record && record->localVersion == record->remoteVersion && record->IsUnchanged(*local)
                   ? SCC_OK
                   : SCC_I_FILEDIFFERS;
    };
    const Outcome shown = quick ? Outcome::Done : DiffVersions(*file, 0, kNoVersion);
    if (shown == Outcome::Lost) return ResultOf(shown);
    const SCCRTN result = compare();
    return shown == Outcome::Done || result == SCC_E_FILENOTEXIST ? result : ResultOf(shown);
}

Outcome Inspection::ShowHistory(const QString& path) {
    WorkingFile file;
    const Answer answer = AskAbout(path, requests::GetFileHistory, file);
    if (!answer.Succeeded()) return answer.outcome;
    if (!CanShowWindows()) return Outcome::Skipped;

    const ryx::CFileRecord* record = session_.Files().Record(file);
    ryx::CHistoryDlg dialog({.project = file.project,
                             .file = file.name,
                             .entries = ryx::ParseHistory(answer.reply.body, session_.App().capabilities.vss6Build),
                             .pinVersion = record && record->pinVersion > 0 ? record->pinVersion : kNoVersion},
                            session_.Tree(), ryx::Program::Provider, DialogParent());
    const auto pin = [&](int version) {
        if (PinFile(file, version)) dialog.SetPinnedVersion(version);
    };
    QObject::connect(&dialog, &ryx::CHistoryDlg::getRequested,
                     [&](int version) { FileCommands(session_, context_, {path}).GetFiles(version); });
    QObject::connect(&dialog, &ryx::CHistoryDlg::diffRequested,
                     [&](int left, int right) { DiffVersions(file, left, right); });
    QObject::connect(&dialog, &ryx::CHistoryDlg::pinRequested, pin);
    QObject::connect(&dialog, &ryx::CHistoryDlg::unpinRequested, [&] { pin(kNoVersion); });
    dialog.Run();
    return Outcome::Done;
}

Outcome Inspection::ShowProperties(const QString& path) {
    WorkingFile file;
    const Answer answer = AskAbout(path, requests::GetProperties, file);
    if (!answer.Succeeded()) return answer.outcome;
    if (!CanShowWindows()) return Outcome::Skipped;

    const ryx::ItemProperties properties = ryx::ParseProperties(
        answer.reply, requests::GetProperties(file.project, file.name), session_.Tree(), file.folder);
    ryx::CPropertiesDlg(properties, session_.App(), DialogParent()).Run();
    return Outcome::Done;
}

void Inspection::ReportMergeFailures(std::vector<ryx::FoundFile> files) {
    const QString question =
        QString("%1 file(s) could not be automatically merged.  Would you like to see a list of those files?");
    if (files.empty() || !session_.User().Ask(question.arg(files.size()))) return;

    ryx::SearchOrder order;
    ryx::CSearchResultsDlg dialog({std::move(files), ryx::status::kNeedsMerge, session_.Files().userName},
                                  session_.Tree(), order, ryx::Program::Provider, DialogParent());
    // The list is shown outside the lock, and what it does takes the lock again.
    QObject::connect(&dialog, &ryx::CSearchResultsDlg::actionRequested,
                     [this](ryx::CSearchResultsDlg::Action, const QStringList& paths) {
                         gate::Run([&] { return ResultOf(VisualMerge(paths.first())); });
                     });
    // The user merges one file after another from this list, so each merge's question cannot wait for it to close.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (DialogParent() == &dialog) gate::RunIfFree([this] { session_.Programs().Deliver(); });
    });
    watch.start(kMergeWatchInterval);
    dialog.Run();
}

Answer Inspection::AskAbout(const QString& path, Builder request, WorkingFile& file) {
    Answer answer{};
    FileBatch batch(session_, context_, {path});
    const auto ask = [&](FileTask& task) {
        file = task.file;
        answer = session_.Server().Exchange(request(file.project, file.name));
        return answer.outcome;
    };
    answer.outcome = batch.Run({}, {std::bind_front(&FileBatch::RequireProject, &batch), ask});
    return answer;
}

Outcome Inspection::DiffVersions(const WorkingFile& file, int left, int right) {
    return session_.WithReconnect([&] {
        const auto job = ryx::DiffJob::Create(right == kNoVersion ? file.LocalPath() : QString());
        if (!job) {
            session_.User().ReportFailure("Unable to create temp directory for diff");
            return Outcome::Failed;
        }
        const auto fetch = [&](ryx::DiffJob::Side side, int version) {
            return GetVersionToTemp(
                session_, requests::GetFile(file.project, file.name, {.checkoutProject = false, .version = version}),
                [&](const ryx::FileReply& reply) { return session_.Programs().LaunchFileDiff(job, side, reply); });
        };
        const Outcome first = fetch(ryx::DiffJob::kLeft, left);
        return first == Outcome::Done && right != kNoVersion ? fetch(ryx::DiffJob::kRight, right) : first;
    });
}

bool Inspection::PinFile(const WorkingFile& file, int version) {
    const ryx::CProtocolMessage request = version == kNoVersion ? requests::Unpin(file.project, file.name)
                                                                : requests::Pin(file.project, file.name, version);
    bool pinned = false;
    FileBatch batch(session_, context_, {file.LocalPath()});
    const auto pin = [&](FileTask& task) {
        const Answer answer = session_.Server().Exchange(request);
        pinned = answer.Succeeded();
        if (!pinned) return answer.outcome;
        const ryx::FetchDecision decision = ryx::CompletePin(
            session_.Files(), file, ryx::ParseFileReply(answer.reply, request).value_or(ryx::FileReply()), version);
        task.choice = decision.choice;
        return decision.action == ryx::FetchDecision::Action::Fetch ? Outcome::Done : Outcome::Skipped;
    };
    batch.Run({}, {pin, [&](FileTask& task) { return batch.Fetch(task); }});
    return pinned;
}

Outcome Inspection::VisualMerge(const QString& databasePath) {
    const auto merge = [&](FileTask& task) {
        const ryx::CFileRecord* record = session_.Files().LocalRecord(task.file);
        if (!record || record->localVersion <= 0) {
            session_.User().ShowMessage(
                "Files of \"Unknown\" status cannot be merged because the baseline version is unknown.",
                ryx::Severity::Warning);
            return Outcome::Failed;
        }
        const auto job = ryx::MergeJob::Create(session_.Files(), task.file, record->localVersion);
        const auto fetch = [&](requests::MergeInput input) {
            return GetVersionToTemp(session_, job->Request(input), [&](const ryx::FileReply& reply) {
                session_.Programs().LaunchMerge(job, input, reply);
                return true;
            });
        };
        const Outcome baseline = job ? fetch(requests::MergeInput::VisualBaseline) : Outcome::Failed;
        return baseline == Outcome::Done ? fetch(requests::MergeInput::VisualLatest) : baseline;
    };
    return FileBatch(session_, context_, {context_.MapProjectToLocal(databasePath)})
        .Run("Retrieving files...", {merge});
}

}  // namespace scc
