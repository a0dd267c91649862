#include "scc/operations/file_commands.h"

#include <utility>
#include <vector>

#include "client/core/files/completions.h"
#include "client/core/protocol/refusals.h"
#include "client/core/settings/setting_table.h"
#include "client/core/text.h"
#include "platform/files.h"
#include "scc/host/host_application.h"

namespace scc {
namespace {

namespace requests = ryx::requests;

// Up to this many files are simply fetched.
constexpr qsizetype kFewFiles = 3;

constexpr char kRetrievingFiles[] = "Retrieving files...";

}  // namespace

FileCommands::FileCommands(CSccSession& session, const CSccContext& context, QStringList paths)
    : session_(session),
      workspace_(session.Files()),
      context_(context),
      paths_(std::move(paths)),
      batch_(session, context, paths_),
      requireProject_(std::bind_front(&FileBatch::RequireProject, &batch_)),
      askAboutModifiedCopy_(std::bind_front(&FileBatch::AskAboutModifiedCopy, &batch_)) {}

Outcome FileCommands::GetDirectories(bool recursive) {
    FileBatch folders(session_, context_, paths_, FileBatch::Paths::Folders);
    const auto get = [&](FileTask& task) {
        const QString& project = task.file.project;
        session_.User().AddStatusLine("Retrieving Project: " + project);
        return folders.Send(task, requests::GetProject(project, {.checkoutProject = true, .recursive = recursive}))
            .outcome;
    };
    return folders.Run(kRetrievingFiles, {get});
}

Outcome FileCommands::GetFiles(int version) {
    QStringList unlisted = ProjectsWorthListing();
    const bool listsAreFresh = !unlisted.isEmpty();
    const auto list = [&](FileTask&) {
        for (; !unlisted.isEmpty(); unlisted.removeFirst()) {
            if (session_.RefreshFileList(unlisted.first()).outcome == Outcome::Lost) return Outcome::Lost;
        }
        return Outcome::Done;
    };
    const auto get = [&](FileTask& task) {
        const ryx::WorkingFile& file = task.file;
        const bool isCurrent = listsAreFresh && ryx::GetLocalCopyState(workspace_.LocalRecord(file), file.folder) ==
                                                    ryx::LocalCopyState::Current;
        if (!isCurrent && task.choice != ryx::ModifiedFileChoice::MergeLater) return batch_.Fetch(task, version);
        return batch_.Send(task, requests::ReportCurrent(file.project, file.name)).outcome;
    };
    return batch_.Run(kRetrievingFiles, {list, requireProject_, askAboutModifiedCopy_, get});
}

Outcome FileCommands::CheckoutFiles() {
    const bool neverReplace = IsOn(ryx::kDontReplaceLocalCopy);
    const auto ask = [&](FileTask& task) { return neverReplace ? Outcome::Done : askAboutModifiedCopy_(task); };
    const auto updateModifiedCopy = [&](FileTask& task) { return task.choice ? batch_.Fetch(task) : Outcome::Done; };
    const auto checkOut = [&](FileTask& task) {
        return Announce("Checking Out File", task, requests::CheckOutFile(task.file.project, task.file.name));
    };
    const auto fetchLatest = [&](FileTask& task) {
        const bool keep = neverReplace ? platform::StatFile(task.file.LocalPath()).has_value()
                                       : std::exchange(task.choice, std::nullopt) && workspace_.IsModified(task.file);
        return keep ? Outcome::Done : batch_.Fetch(task);
    };
    return batch_.Run("Checking out files...", {requireProject_, ask, updateModifiedCopy, checkOut, fetchLatest});
}

Outcome FileCommands::UncheckoutFiles() {
    const auto confirm = [&](FileTask& task) { return ConfirmCheckOutElsewhere(task, "undo checkout"); };
    const auto undo = [&](FileTask& task) {
        return Announce("Undoing Check Out", task, requests::UndoCheckOut(task.file.project, task.file.name));
    };
    const auto ask = [&](FileTask& task) {
        const bool keep = IsOn(ryx::kDontReplaceDuringUndo) && workspace_.IsModified(task.file);
        return keep ? Outcome::Skipped : askAboutModifiedCopy_(task);
    };
    // An edit made since the check-out is handled as in a get: only the choice to overwrite drops it.
    const auto restore = [&](FileTask& task) { return batch_.Fetch(task); };
    return batch_.Run({}, {requireProject_, confirm, undo, ask, restore});
}

Outcome FileCommands::CheckinFiles(const QString& comment, bool keepCheckedOut) {
    std::vector<requests::CheckedInFile> checkedIn;
    const auto confirm = [&](FileTask& task) { return ConfirmCheckOutElsewhere(task, "checkin"); };
    const auto checkIn = [&](FileTask& task) {
        const Answer answer = CheckIn(task, {.comment = comment, .keepCheckedOut = keepCheckedOut});
        if (answer.Succeeded()) {
            checkedIn.push_back({task.file.DatabasePath(), ryx::LeadingInt(answer.reply.Value(ryx::header::kVersion))});
        }
        return answer.outcome;
    };
    const auto confirmLatest = std::bind_front(&FileCommands::ConfirmBuildsOnLatest, this);
    const Outcome outcome = batch_.Run("Checking in files...", {requireProject_, confirm, confirmLatest, checkIn});

    const std::optional<ryx::BugUpdate> bugs = std::exchange(session_.checkinBugOptions, std::nullopt);
    if (!bugs || checkedIn.empty() || outcome == Outcome::Lost) return outcome;
    // The files are checked in whatever the bug tracker makes of this, and that is what the IDE asks about.
    session_.WithReconnect([&] {
        session_.User().AddStatusLine("Updating Bugs...");
        return session_.Server().Exchange(requests::UpdateBugs(*bugs, comment, checkedIn)).outcome;
    });
    return outcome;
}

Outcome FileCommands::AddFiles(const QString& comment, std::span<const int32_t> flags) {
    const auto add = [&](FileTask& task) {
        const ryx::WorkingFile& file = task.file;
        const std::optional<requests::Upload> upload = ryx::ReadUpload(session_.App(), file.LocalPath());
        if (!upload) {
            session_.User().ReportFailure("Unable to open file:" + file.LocalPath());
            return Outcome::Failed;
        }
        task.sent = ryx::Fingerprint::Of(upload->contents);
        const bool checkOut = !flags.empty() && (flags[task.index] & SCC_KEEP_CHECKEDOUT);
        return Announce("Adding File", task,
                        requests::AddFile(file.project, file.name, *upload, comment, checkOut, ryx::Program::Provider));
    };
    return batch_.Run("Adding files to project...",
                      {std::bind_front(&FileCommands::RequireOrCreateProject, this), add});
}

Outcome FileCommands::RemoveFiles() {
    const auto remove = [&](FileTask& task) {
        return Announce("Removing File", task, requests::Delete(task.file.project, task.file.name, false));
    };
    return batch_.Run("Removing files from project...", {remove});
}

Outcome FileCommands::RenameFile(const QString& newPath) {
    const auto rename = [&](FileTask& task) {
        const std::optional<ryx::WorkingFile> target = context_.MapFile(newPath);
        if (!target || target->folder != task.file.folder) {
            session_.User().ReportFailure("Unable to rename file: " + task.file.LocalPath());
            return Outcome::Failed;
        }
        return batch_.Send(task, requests::Rename(task.file.project, task.file.name, target->name)).outcome;
    };
    return batch_.Run({}, {rename});
}

// For many files in few projects, a fresh list of each is cheaper than fetching the files that are current.
QStringList FileCommands::ProjectsWorthListing() const {
    QStringList projects;
    for (const QString& path : paths_) {
        if (const auto file = context_.MapFile(path)) projects << file->project;
    }
    projects.removeDuplicates();
    return paths_.size() > kFewFiles && projects.size() * 2 < paths_.size() ? projects : QStringList();
}

Outcome FileCommands::ConfirmCheckOutElsewhere(const FileTask& task, const QString& action) {
    if (workspace_.GetFileCheckoutMatch(task.file) != ryx::CheckoutMatch::OtherProject) return Outcome::Done;
    const QString other = workspace_.Record(task.file)->checkedOutProject;
    const QString warning =
        "This file was checked out to " + (other.isEmpty() ? "a different project." : "project " + other);
    return AskToProceed(task, warning, action, task.file.DatabasePath() + ": " + warning);
}

// The server refuses a check-in only when the file has changed since its check-out. A copy that may lack what an
// earlier check-in brought, or that nobody knows the origin of, would silently put an end to that.
Outcome FileCommands::ConfirmBuildsOnLatest(const FileTask& task) {
    const ryx::WorkingFile& file = task.file;
    const auto local = ryx::StatLocalCopy(file.folder, file.name);
    if (!workspace_.Record(file) || !local) return Outcome::Done;
    const ryx::CFileRecord* record = workspace_.LocalRecord(file);
    const QLatin1String word =
        record ? record->GetStatusText(file.project, local, workspace_.userName) : ryx::status::kUnknown;
    using namespace ryx::status;
    if (word != kUnknown && word != kOld && word != kNeedsMerge && word != kMoreRecent) return Outcome::Done;
    const QString warning = "File has \"" + word + "\" status: " + file.DatabasePath();
    return AskToProceed(task, warning, "checkin", warning);
}

Outcome FileCommands::AskToProceed(const FileTask& task, const QString& warning, const QString& action,
                                   const QString& failure) {
    if (!CanShowWindows()) {
        // Nobody has chosen to leave the file out, so that must not pass for success.
        session_.User().ReportFailure(failure);
        return Outcome::Failed;
    }
    const QString question = warning + "\n\nProceed with " + action + " from project " + task.file.project + " ?";
    return session_.User().Confirm(question, QMessageBox::Warning) ? Outcome::Done : Outcome::Skipped;
}

Answer FileCommands::CheckIn(FileTask& task, const requests::CheckInOptions& options) {
    const ryx::WorkingFile& file = task.file;
    if (const Outcome safe = task.interrupted ? RequireUnchangedOnServer(task) : Outcome::Done; safe != Outcome::Done) {
        return {safe};
    }
    const std::optional<requests::Upload> upload = ryx::ReadUpload(session_.App(), file.LocalPath());
    if (!upload) {
        session_.User().ReportFailure("Unable to open file: " + file.LocalPath());
        return {Outcome::Failed};
    }
    task.sent = ryx::Fingerprint::Of(upload->contents);
    const ryx::CProtocolMessage request = requests::CheckIn(file.project, file.name, *upload, options);
    session_.User().AddFileStatusLine("Checking In File", file);
    Answer answer = batch_.Send(task, request);

    // The server refuses once, and then takes the file as it comes. That is safe when it builds on the latest version.
    const auto isConflict = [&] { return answer.reply.code == ryx::Code::CannotMerge; };
    const ryx::CFileRecord* record = workspace_.LocalRecord(file);
    if (isConflict() && record && record->localVersion == ryx::LeadingInt(answer.reply.Value(ryx::header::kVersion))) {
        answer = batch_.Send(task, request);
    }
    if (isConflict()) {
        session_.User().ShowMessage(ryx::DescribeCheckInConflict(file.DatabasePath(), ryx::Program::Provider),
                                    ryx::Severity::Error);
    }
    return answer;
}

// The lost reply may have been the server's one refusal, after which it would let us overwrite a colleague's work.
Outcome FileCommands::RequireUnchangedOnServer(const FileTask& task) {
    if (const Answer list = session_.RefreshFileList(task.file.project); !list.Succeeded()) return list.outcome;
    const ryx::CFileRecord* record = workspace_.LocalRecord(task.file);
    if (record && record->localVersion == record->remoteVersion) return Outcome::Done;
    session_.User().ShowMessage("The connection was lost while checking in " + task.file.DatabasePath() +
                                    ", and the server now has another version.\n\n"
                                    "Get the latest version to see whether it holds your changes.",
                                ryx::Severity::Error);
    return Outcome::Failed;
}

Outcome FileCommands::RequireOrCreateProject(const FileTask& task) {
    const ryx::WorkingFile& file = task.file;
    const Answer list = session_.EnsureFileList(file.project);
    if (list.outcome != Outcome::Failed) return list.outcome;
    if (!list.FoundNothing() || !context_.IsUnderRoot(file.folder)) return batch_.ReportUnmapped(file.LocalPath());

    const Outcome created = session_.CreateProject(file.project);
    if (created == Outcome::Failed)
        session_.User().ReportFailure("Unable to create SourceSafe project " + file.project);
    return created;
}

Outcome FileCommands::Announce(const QString& action, const FileTask& task, const ryx::CProtocolMessage& request) {
    session_.User().AddFileStatusLine(action, task.file);
    return batch_.Send(task, request).outcome;
}

}  // namespace scc
