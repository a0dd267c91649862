#include "client/core/files/completions.h"

#include "client/core/files/local_copy.h"
#include "client/core/protocol/request_writer.h"

namespace ryx {
namespace {

void TakeVersion(CFileRecord& record, const FileReply& reply) {
    if (reply.version) record.remoteVersion = *reply.version;
    if (reply.date) record.remoteDate = reply.date;
}

void TakeHolder(CFileRecord& record, const FileReply& reply) {
    record.checkedOutUser = reply.lockedBy;
    record.checkedOutProject = reply.lockedProject;
}

bool StillHolds(const WorkingFile& file, const Fingerprint& sent) {
    return HoldsContents(file.LocalPath(), [&](QByteArrayView contents) { return Fingerprint::Of(contents) == sent; });
}

void SetLocalVersion(CFileRecord* record, int version, std::optional<FileStamp> stamp) {
    if (!record) return;
    record->localVersion = version;
    // Without a stamp the file counts as edited.
    record->localDate = stamp.value_or(record->localDate.value_or(0));
}

void RemoveLocalCopy(const Workspace& workspace, const WorkingFile& file) {
    if (CFileRecord* record = workspace.LocalRecord(file)) record->ForgetLocalVersion();
    if (!platform::RemoveFile(file.LocalPath())) {
        workspace.ui.ReportFailure(file.LocalPath() + " - unable to remove local copy");
    }
}

// The local copy holds what was sent. The reply has contents when the server made something else of that.
void SettleSentFile(const Workspace& workspace, const WorkingFile& file, const FileReply& reply, int version,
                    bool leaveWritable) {
    const QString path = file.LocalPath();
    const auto time = ChosenFileTime(workspace.app.settings, reply);
    const bool readOnly = !leaveWritable && !workspace.IsCheckedOutHere(file);
    if (!reply.contents.isEmpty()) {
        const auto stamp = WriteLocalCopy(path, reply.contents, time, readOnly);
        return stamp ? SetLocalVersion(workspace.AdoptCopy(file), version, stamp)
                     : workspace.ui.ReportFailure("Unable to open file: " + path);
    }

    const auto stamp = StampLocalCopy(path, time);
    SetLocalVersion(workspace.AdoptCopy(file), version, stamp);
    if (!stamp) {
        const bool client = workspace.app.settings.Owner() == Program::Client;
        workspace.ui.ReportFailure(path +
                                   (client ? " - unable to set timestamp" : " - unable to set timestamp on file"));
    }
    readOnly ? workspace.MakeFileReadOnly(path) : workspace.MakeFileWritable(path);
}

}  // namespace

std::optional<requests::Upload> ReadUpload(const CRyxApp& app, const QString& path) {
    const auto file = platform::StatFile(path);
    auto contents = platform::ReadFile(path);
    if (!file || !contents) return std::nullopt;
    requests::Upload upload{.contents = std::move(*contents), .compress = UsesCompression(app)};
    if (app.settings.Owner() == Program::Client) upload.modified = WholeSeconds(file->modified);
    return upload;
}

void CompleteCheckIn(const Workspace& workspace, const WorkingFile& file, const FileReply& reply,
                     const SentFile& sent) {
    if (CFileRecord* record = workspace.EnsureRecord(file)) {
        TakeVersion(*record, reply);
        TakeHolder(*record, reply);
    }
    const int version = reply.version.value_or(kNoVersion);
    if (!StillHolds(file, sent.fingerprint)) {
        // The later edits build on the new version only if the server added nothing of its own.
        if (reply.contents.isEmpty()) SetLocalVersion(workspace.LocalRecord(file), version, std::nullopt);
    } else if (sent.removeLocalCopy) {
        RemoveLocalCopy(workspace, file);
    } else {
        SettleSentFile(workspace, file, reply, version, sent.leaveWritable);
    }
    workspace.NoteChanged(file);
}

void CompleteAdd(const Workspace& workspace, const WorkingFile& file, const FileReply& reply, const SentFile& sent) {
    const int version = reply.version.value_or(1);
    if (CFileRecord* record = workspace.EnsureRecord(file)) {
        *record = {.name = record->name, .remoteVersion = version, .remoteDate = reply.date};
        TakeHolder(*record, reply);
    }
    // The file may have been added from anywhere, and the working folder may hold another of its name.
    if (StillHolds(file, sent.fingerprint)) {
        SettleSentFile(workspace, file, {.date = reply.date, .modTime = reply.modTime}, version, sent.leaveWritable);
    }
    workspace.NoteChanged(file);
}

void CompleteCheckOut(const Workspace& workspace, const WorkingFile& file, const FileReply& reply) {
    if (CFileRecord* record = workspace.EnsureRecord(file)) {
        TakeVersion(*record, reply);
        record->checkedOutUser = workspace.userName;
        record->checkedOutProject = file.project;
    }
    workspace.NoteChanged(file);
    workspace.MakeFileWritable(file.LocalPath());
}

void CompleteUndoCheckOut(const Workspace& workspace, const WorkingFile& file, const FileReply& reply,
                          bool leaveWritable) {
    if (CFileRecord* record = workspace.Record(file)) TakeHolder(*record, reply);
    workspace.NoteChanged(file);
    if (!leaveWritable && !workspace.IsCheckedOutHere(file)) workspace.MakeFileReadOnly(file.LocalPath());
}

bool NoteRemoteVersion(const Workspace& workspace, const WorkingFile& file, const FileReply& reply) {
    CFileRecord* record = workspace.Record(file);
    if (!record) return false;
    TakeVersion(*record, reply);
    const bool outOfDate = !workspace.LocalRecord(file) || record->localVersion != record->remoteVersion;
    workspace.NoteChanged(file);
    return outOfDate;
}

FetchDecision CompletePin(const Workspace& workspace, const WorkingFile& file, const FileReply& reply, int version) {
    using enum FetchDecision::Action;
    CFileRecord* record = workspace.Record(file);
    if (!record) return {NotNeeded};
    record->pinVersion = version;

    FileReply shown = reply;
    if (version != kNoVersion) shown.version = version;
    // An unpin that does not name the latest version leaves only fetching to find out.
    const bool outOfDate = NoteRemoteVersion(workspace, file, shown) || !shown.version;
    if (!outOfDate || file.folder.isEmpty()) return {NotNeeded};
    if (!workspace.IsModified(file)) return {Fetch};
    if (!workspace.ui.Ask(file.LocalPath() + " may have been modified, lose changes?")) return {Keep};
    return {Fetch, ModifiedFileChoice::Overwrite};
}

void CompleteDelete(const Workspace& workspace, const CProtocolMessage& request) {
    CProjectRecord* project = workspace.tree.FindProjectItem(request.Project());
    if (!project) return;
    if (request.File().isEmpty()) return workspace.tree.RemoveProject(request.Project());
    project->RemoveFile(request.File());
    workspace.tree.NoteFileChanged(request.Project(), request.File());
}

void CompleteRename(const Workspace& workspace, const CProtocolMessage& request) {
    const QString newName = request.Value(header::kName);
    CProjectRecord* project = workspace.tree.FindProjectItem(request.Project());
    if (!project || !IsSafeName(newName)) return;
    if (request.File().isEmpty()) return workspace.tree.RenameProject(request.Project(), newName);
    project->RenameFile(request.File(), newName);
    workspace.tree.NoteFilesChanged(request.Project());
}

}  // namespace ryx
