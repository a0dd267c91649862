#include "client/core/session/reply_dispatcher.h"

#include "client/core/files/lists.h"
#include "client/core/files/receive_file.h"
#include "client/core/protocol/refusals.h"
#include "client/core/text.h"

namespace ryx {

ReplyDispatcher::ReplyDispatcher(Session& session, const CProtocolMessage& reply, PendingRequest& pending)
    : session_(session),
      workspace_(session.Files()),
      reply_(reply),
      request_(pending.request),
      context_(pending.context),
      cookie_(pending.request.Value(header::kClientCookie)),
      isRetry_(pending.isRetry) {}

void ReplyDispatcher::DispatchReply(bool done) {
    const Outcome outcome = Apply();
    const auto& continuation = outcome == Outcome::Succeeded ? context_.onSuccess : context_.onFailure;
    if (done && outcome != Outcome::SentAgain && continuation) continuation(reply_);
}

ReplyDispatcher::Outcome ReplyDispatcher::Apply() {
    if (!CanAnswer(request_.code, reply_.code)) return OnRefusal();
    switch (reply_.code) {
        case Code::ProjectTree: return OnProjectTree();
        case Code::FileList: OnFileList(); break;
        case Code::Success: OnSuccess(); break;
        case Code::BugLoginNeeded: return OnBugLoginNeeded();

        case Code::FileContents:
        case Code::FileVersion:
        case Code::CheckedIn:
        case Code::CheckOutUndone:
        case Code::FileAdded:
        case Code::CheckedOut:
        case Code::CannotMerge: return OnFileReply();

        default: break;  // Histories, searches, properties and bugs are for the continuation alone.
    }
    return Outcome::Succeeded;
}

ReplyDispatcher::Outcome ReplyDispatcher::OnProjectTree() {
    if (!ApplyProjectList(workspace_, reply_, request_)) {
        workspace_.ui.ReportFailure("Operation failed - " + request_.Path());
        return Outcome::Failed;
    }
    Say((cookie_ == cookie::kNewProject ? "Received project tree: " : "Refreshed project tree: ") + request_.Project());
    return Outcome::Succeeded;
}

void ReplyDispatcher::OnFileList() {
    ApplyFileList(workspace_, reply_, request_, workspace_.tree.GetProjectWorkingFolder(request_.Project()));
    if (reply_.code != Code::FileList) return;
    Say("Received file list: " + request_.Project());
}

void ReplyDispatcher::OnSuccess() {
    const QString path = request_.Path();
    const QString project = request_.Project();
    const QString target = request_.Value(header::kMoveToProject);
    const bool isFile = !request_.File().isEmpty();
    // Brings the place where the item is, or was, up to date.
    const auto refresh = [&](const QString& parent) {
        isFile ? session_.RequestFileList(parent) : session_.RequestProjectTree(parent);
    };

    switch (request_.code) {
        case Code::CreateProject: workspace_.tree.InsertProjectPath(project); return Say("Created project: " + path);
        case Code::Label: return Say(path + " labeled \"" + request_.Value(header::kLabel) + '"');
        case Code::Delete:
            CompleteDelete(workspace_, request_);
            return Say((isFile ? "Deleted file: " : "Deleted project: ") + path);
        case Code::Rename:
            CompleteRename(workspace_, request_);
            return Say(path + " renamed " + request_.Value(header::kName));
        case Code::Pin:
        case Code::Unpin: return OnPinned();
        case Code::Deploy: return Say(path + " deployed.");
        case Code::Branch: Say(path + " branched"); return refresh(project);
        case Code::KeepAlive: return Say("Received keep-alive signal back from server");
        case Code::ChangePassword:
            session_.NotePasswordChanged(request_.Value(header::kPassword));
            return Say("Password changed.");
        case Code::Recover:
        case Code::Purge: return refresh(SplitAtLastSeparator(path).parent);
        case Code::MoveProject: workspace_.tree.MoveProject(project, target); [[fallthrough]];
        case Code::MoveFile:
            Say("Moved " + path + " to " + target);
            refresh(SplitAtLastSeparator(path).parent);
            return refresh(target);
        default: return;
    }
}

ReplyDispatcher::Outcome ReplyDispatcher::OnRefusal() {
    const auto refusal = DescribeRefusal(reply_, request_, Program::Client);
    if (!refusal) {
        workspace_.ui.ReportFailure(QString("Unrecognized Message: %1").arg(static_cast<int>(reply_.code)));
        return Outcome::Failed;
    }
    if (reply_.code == Code::PermissionDenied && request_.code == Code::GetFileList) OnFileList();

    switch (refusal->kind) {
        case Refusal::Kind::Item: workspace_.ui.ReportFailure(refusal->text); break;
        case Refusal::Kind::Notice: workspace_.ui.ShowMessage(refusal->text, Severity::Error); break;
        case Refusal::Kind::EndsSession: session_.Disconnect(refusal->text); break;
    }
    return Outcome::Failed;
}

// The user may take long to answer, so the question waits until the busy bracket has ended and the cache is free.
ReplyDispatcher::Outcome ReplyDispatcher::OnBugLoginNeeded() {
    session_.WhenIdle(
        [&session = session_, request = request_, context = context_, reply = reply_, isRetry = isRetry_] {
            const auto login = session.User().AskBugTrackingLogin();
            if (login && session.Send(requests::WithBugTrackingLogin(request, *login), context, isRetry)) return;
            const BusyShare busy = session.BeginBusy(context.cache);
            if (context.onFailure) context.onFailure(reply);
        });
    return Outcome::SentAgain;
}

ReplyDispatcher::Outcome ReplyDispatcher::OnFileReply() {
    const std::optional<FileReply> reply = ParseFileReply(reply_, request_);
    if (!reply) {
        ReportRefusedFileReply(workspace_.ui, reply_);
        return Outcome::Failed;
    }
    if (!context_.policy) context_.policy = std::make_shared<ModifiedFilePolicy>(workspace_.app.settings);
    if (reply_.code == Code::FileContents) return OnFileContents(*reply);

    const WorkingFile file = session_.Locate(reply->project, reply->name);
    const SentFile sent{context_.sent, LeavesWritable(), cookie_ == cookie::kRemoveLocalCopy};
    switch (reply_.code) {
        case Code::FileVersion:
            if (NoteRemoteVersion(workspace_, file, *reply)) RefetchFile(file);
            break;
        case Code::CheckedIn:
            CompleteCheckIn(workspace_, file, *reply, sent);
            Say("Check In complete: " + file.DatabasePath());
            break;
        case Code::CheckOutUndone:
            CompleteUndoCheckOut(workspace_, file, *reply, LeavesWritable());
            Say("Unlocked file: " + file.DatabasePath());
            break;
        case Code::FileAdded:
            CompleteAdd(workspace_, file, *reply, sent);
            Say("Added file: " + file.DatabasePath());
            if (cookie_ == cookie::kCheckoutFiles) RefetchFile(file);
            break;
        case Code::CheckedOut: OnCheckedOut(file, *reply); break;
        default: return OnCannotMerge(file, *reply);
    }
    return Outcome::Succeeded;
}

ReplyDispatcher::Outcome ReplyDispatcher::OnFileContents(const FileReply& file) {
    if (context_.onFile) {
        context_.onFile(file);
        return Outcome::Succeeded;
    }

    // A label may name projects that no longer exist; a share makes new ones.
    const bool byLabel = request_.Has(header::kLabel);
    if (request_.code == Code::ShareProject) workspace_.tree.InsertProjectPath(file.project);
    const QString folder = byLabel ? workspace_.tree.ResolveProjectItem(file.project)
                                   : workspace_.tree.GetProjectWorkingFolder(file.project);
    const ReceiveRules rules{context_.choice, LeavesWritable(), !byLabel && !request_.Has(header::kVersion)};

    const ReceiveResult result = ReceiveFile(workspace_, file, folder, rules, *context_.policy);
    if (result.merge) FetchBaseline(result.merge);
    if (request_.Has(header::kShareProject)) OnShared(file);
    return result.outcome == ReceiveResult::Outcome::Failed ? Outcome::Failed : Outcome::Succeeded;
}

void ReplyDispatcher::OnShared(const FileReply& file) {
    const QString target = request_.code == Code::ShareFile ? request_.Value(header::kShareProject) : file.project;
    const WorkingFile shared = session_.Locate(target, file.name);
    if (CFileRecord* record = workspace_.EnsureRecord(shared)) {
        record->remoteVersion = file.version.value_or(kNoVersion);
        record->shared =
            requests::ClientFileListOptions(workspace_.app).shareInfo && !request_.Has(header::kBranchAfterShare);
        workspace_.NoteChanged(shared);
    }
    Say("File " + file.name + " shared to " + target);
}

void ReplyDispatcher::OnCheckedOut(const WorkingFile& file, const FileReply& reply) {
    CompleteCheckOut(workspace_, file, reply);
    Say("Locked file: " + file.DatabasePath());

    const bool keepsLocalCopy = cookie_ == cookie::kFetchFilesDontOverwrite ||
                                cookie_ == cookie::kEditFilesDontOverwrite ||
                                context_.choice == ModifiedFileChoice::MergeLater ||
                                workspace_.app.settings.Get(kDontReplaceLocalCopy) || workspace_.IsMergeRunning(file);
    const CFileRecord* record = workspace_.Record(file);
    if (keepsLocalCopy || !record || record->localVersion == record->remoteVersion) return;

    RefetchFile(file, cookie_ == cookie::kEditFile ? cookie_ : QString());
    Say(file.DatabasePath() + " out of date - fetching latest copy");
}

// The server refuses once, and then takes the file as it comes. That is safe when it builds on the latest version.
ReplyDispatcher::Outcome ReplyDispatcher::OnCannotMerge(const WorkingFile& file, const FileReply& reply) {
    const bool buildsOnLatest = !NoteRemoteVersion(workspace_, file, reply) && reply.version && workspace_.Record(file);
    if (buildsOnLatest && !isRetry_ && session_.Send(request_, context_, true)) return Outcome::SentAgain;

    workspace_.ui.ReportFailure("Check In failed: " + file.DatabasePath());
    workspace_.ui.ShowMessage(DescribeCheckInConflict(file.DatabasePath(), Program::Client), Severity::Error);
    return Outcome::Failed;
}

void ReplyDispatcher::OnPinned() {
    const bool pinned = request_.code == Code::Pin;
    const QString version = request_.Value(header::kVersion);
    Say(pinned ? "Pinned " + request_.Path() + " to version " + version : "Unpinned file: " + request_.Path());

    const BusyShare busy = session_.BeginBusy();
    const WorkingFile file = session_.Locate(request_.Project(), request_.File());
    const FetchDecision decision = CompletePin(workspace_, file, ParseFileReply(reply_, request_).value_or(FileReply()),
                                               pinned ? LeadingInt(version) : kNoVersion);
    context_.choice = decision.choice;
    if (decision.action == FetchDecision::Action::Fetch) RefetchFile(file);
}

void ReplyDispatcher::RefetchFile(const WorkingFile& file, const QString& cookie) {
    const bool modTime = requests::WantsModTime(workspace_.app.settings);
    session_.Send(requests::GetFile(file.project, file.name, {.modTime = modTime, .cookie = cookie}),
                  {.policy = context_.policy, .choice = context_.choice});
}

void ReplyDispatcher::FetchBaseline(const std::shared_ptr<MergeJob>& merge) {
    Workspace& workspace = workspace_;
    const bool sent = session_.Send(
        merge->Request(requests::MergeInput::AutomaticBaseline),
        {.onFile = [&workspace, merge](const FileReply& file) { CompleteAutomaticMerge(workspace, *merge, file); },
         .onFailure = [&workspace, merge](const CProtocolMessage&) { AbandonAutomaticMerge(workspace, *merge); }});
    if (!sent) AbandonAutomaticMerge(workspace, *merge);
}

bool ReplyDispatcher::LeavesWritable() const {
    if (context_.leaveWritable || cookie_ == cookie::kMakeWritable || cookie_ == cookie::kFetchFilesWritable)
        return true;
    return cookie_ != cookie::kMakeReadonly && !workspace_.app.settings.Get(kMakeFilesReadOnly);
}

}  // namespace ryx
