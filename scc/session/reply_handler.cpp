#include "scc/session/reply_handler.h"

#include <algorithm>
#include <utility>

#include <QDir>

#include "client/core/files/lists.h"
#include "client/core/files/receive_file.h"
#include "client/core/model/database_path.h"
#include "client/core/protocol/requests.h"
#include "client/core/text.h"
#include "scc/paths/path_mapping.h"
#include "scc/paths/project_file.h"

namespace scc {

using ryx::Code;
using ryx::CProtocolMessage;
using ryx::FileReply;
using ryx::WorkingFile;

ReplyHandler::ReplyHandler(CSccSession& session, ryx::ModifiedFilePolicy& policy, Subject subject)
    : session_(session), workspace_(session.Files()), policy_(policy), subject_(std::move(subject)) {}

Answer ReplyHandler::Run(const CProtocolMessage& request) {
    Outcome worst = Outcome::Done;
    const auto dispatch = [&](const CProtocolMessage& reply) {
        worst = std::max(worst, DispatchReply(reply, request));
    };

    Answer answer = session_.Server().Exchange(request, dispatch);
    if (answer.Succeeded()) dispatch(answer.reply);
    worst = std::max(worst, answer.outcome);
    for (const auto& followUp : std::exchange(followUps_, {})) {
        if (worst != Outcome::Lost) worst = std::max(worst, followUp());
    }
    answer.outcome = policy_.cancelled ? std::max(worst, Outcome::Cancelled) : worst;
    return answer;
}

Outcome ReplyHandler::Fetch(int version) {
    const WorkingFile& file = subject_.file;
    session_.User().AddFileStatusLine("Retrieving File", file);
    return Run(ryx::requests::GetFile(file.project, file.name,
                                      {.modTime = ryx::requests::WantsModTime(workspace_.app.settings),
                                       .version = version,
                                       .modifiedFile = subject_.choice}))
        .outcome;
}

Outcome ReplyHandler::DispatchReply(const CProtocolMessage& reply, const CProtocolMessage& request) {
    if (reply.code == Code::Success) {
        if (request.code == Code::Delete) ryx::CompleteDelete(workspace_, request);
        if (request.code == Code::Rename) ryx::CompleteRename(workspace_, request);
        return Outcome::Done;
    }
    const std::optional<FileReply> about = ryx::ParseFileReply(reply, request);
    const std::optional<WorkingFile> file = about ? Locate(*about) : std::nullopt;
    if (!file) {
        ryx::ReportRefusedFileReply(workspace_.ui, reply);
        return Outcome::Failed;
    }
    switch (reply.code) {
        case Code::FileContents: return OnFileContents(*file, *about, !request.Has(ryx::header::kVersion));
        case Code::CheckedIn: ryx::CompleteCheckIn(workspace_, *file, *about, {subject_.sent}); break;
        case Code::CheckOutUndone: ryx::CompleteUndoCheckOut(workspace_, *file, *about, false); break;
        case Code::FileAdded:
            ryx::CompleteAdd(workspace_, *file, *about, {subject_.sent});
            NoteIdeProjectFile(*file);
            break;
        case Code::CannotMerge: ryx::NoteRemoteVersion(workspace_, *file, *about); return Outcome::Failed;
        case Code::CheckedOut:
            if (request.code == Code::CheckOutFile) ryx::CompleteCheckOut(workspace_, *file, *about);
            [[fallthrough]];
        default: OnFileVersion(*file, *about, request.code);
    }
    return Outcome::Done;
}

// The server may spell a project in another case than its folder has, so the subject's own folder is what counts. A
// reply about another file than the request's, or beside the project that it asked for, has already been refused.
std::optional<WorkingFile> ReplyHandler::Locate(const FileReply& reply) const {
    const WorkingFile& subject = subject_.file;
    if (!subject.name.isEmpty()) return subject;
    const QString folder = MappingBelowSubject(reply.project).MapProjectToLocal(reply.project);
    return folder.isEmpty() ? std::nullopt : std::optional(WorkingFile{reply.project, reply.name, folder});
}

// A project below the subject that has a folder of its own keeps its files there, and so do the projects below it that
// inherit that folder. The others lie below the subject's folder as their projects lie below the subject.
PathMapping ReplyHandler::MappingBelowSubject(const QString& project) const {
    const ryx::ProjectTree& tree = workspace_.tree;
    const ryx::CProjectRecord* top = tree.FindProjectItem(subject_.file.project);
    // A project that the tree does not hold yet lies in the folder of its nearest ancestor that it does.
    QString nearest = project;
    const ryx::CProjectRecord* record = top ? tree.FindProjectItem(nearest) : nullptr;
    while (top && !record && nearest.size() > subject_.file.project.size()) {
        nearest = ryx::SplitAtLastSeparator(nearest).parent;
        record = tree.FindProjectItem(nearest);
    }
    for (; record && record != top; record = record->Parent()) {
        if (!record->workingFolder.isEmpty()) return {record->GetProjectPath(), QDir::cleanPath(record->workingFolder)};
    }
    return {subject_.file.project, subject_.file.folder};
}

// A file that the IDE named is the one written; any other is the copy that its record describes.
QString ReplyHandler::LocalName(const WorkingFile& file) const {
    if (!subject_.file.name.isEmpty()) return subject_.file.name;
    const ryx::CFileRecord* record = workspace_.Record(file);
    return record ? record->name : file.name;
}

Outcome ReplyHandler::OnFileContents(const WorkingFile& file, const FileReply& reply, bool isLatest) {
    using enum ryx::ReceiveResult::Outcome;
    workspace_.tree.InsertProjectPath(file.project);
    const ryx::ReceiveResult result =
        ryx::ReceiveFile(workspace_, reply, file.folder,
                         {.choice = subject_.choice, .isLatest = isLatest, .localName = LocalName(file)}, policy_);
    if (result.merge) followUps_.emplace_back([this, job = result.merge] { return Merge(*job); });
    if (result.outcome == Written) NoteIdeProjectFile(file);
    return result.outcome == Failed ? Outcome::Failed : Outcome::Done;
}

void ReplyHandler::OnFileVersion(const WorkingFile& file, const FileReply& reply, Code request) {
    ryx::NoteRemoteVersion(workspace_, file, reply);
    // A check-out fetches in a step of its own, so that a reconnect between the two does not repeat it.
    if (request == Code::CheckOutFile || subject_.choice == ryx::ModifiedFileChoice::MergeLater) return;
    const WorkingFile local{file.project, LocalName(file), file.folder};
    followUps_.emplace_back([this, local] { return ReplyHandler(session_, policy_, {local}).Fetch(); });
}

Outcome ReplyHandler::Merge(ryx::MergeJob& job) {
    const Outcome outcome = GetVersionToTemp(session_, job.Request(ryx::requests::MergeInput::AutomaticBaseline),
                                             [&](const FileReply& base) {
                                                 ryx::CompleteAutomaticMerge(workspace_, job, base);
                                                 return true;
                                             });
    if (outcome == Outcome::Failed) ryx::AbandonAutomaticMerge(workspace_, job);
    return outcome;
}

void ReplyHandler::NoteIdeProjectFile(const WorkingFile& file) {
    if (IsIdeProjectFile(file.name)) AddProjectEntry(file, session_.Server().AuxPath());
}

Outcome GetVersionToTemp(CSccSession& session, const CProtocolMessage& request,
                         const std::function<bool(const FileReply&)>& use) {
    const Answer answer = session.Server().Exchange(request);
    if (!answer.Succeeded()) return answer.outcome;
    const std::optional<FileReply> file = ryx::ParseFileReply(answer.reply, request);
    if (!file) ryx::ReportRefusedFileReply(session.User(), answer.reply);
    return file && use(*file) ? Outcome::Done : Outcome::Failed;
}

}  // namespace scc
