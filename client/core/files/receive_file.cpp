#include "client/core/files/receive_file.h"

#include "client/core/files/local_copy.h"

namespace ryx {
namespace {

using enum ReceiveResult::Outcome;

// Whatever becomes of the local copy, the reply tells what the server holds.
void NoteRemoteState(const Workspace& workspace, const WorkingFile& file, const FileReply& reply, bool isLatest) {
    CFileRecord* record = reply.version ? workspace.EnsureRecord(file) : nullptr;
    if (!record) return;
    if (isLatest || record->remoteVersion == kNoVersion) {
        record->remoteVersion = *reply.version;
        if (reply.date) record->remoteDate = reply.date;
    }
    // Of several holders the reply names only one, which must not hide this user's own check-out.
    if (!reply.lockedBy.isEmpty() && !workspace.IsCheckedOutHere(file)) {
        record->checkedOutUser = reply.lockedBy;
        if (!reply.lockedProject.isEmpty()) record->checkedOutProject = reply.lockedProject;
    }
}

ModifiedFileChoice ChooseForModifiedCopy(const Workspace& workspace, const WorkingFile& file, const ReceiveRules& rules,
                                         ModifiedFilePolicy& policy) {
    // A copy whose version is unknown may be no edit of ours at all, so that one is asked about.
    const CFileRecord* record = workspace.LocalRecord(file);
    if (record && record->localVersion >= 0 && IsEditIgnored(workspace, file)) return ModifiedFileChoice::MergeLater;
    if (rules.choice) return *rules.choice;
    return policy.Decide(workspace.ui, file.LocalPath()).value_or(ModifiedFileChoice::MergeLater);
}

ReceiveResult BeginAutomaticMerge(Workspace& workspace, const WorkingFile& file, const FileReply& reply) {
    const CFileRecord* record = workspace.LocalRecord(file);
    if (!record || record->localVersion <= 0 || !reply.version) {
        workspace.NoteNeedsMerge(file);
        workspace.ui.ReportFailure("File has \"Unknown\" status and cannot be automatically merged: " +
                                   file.LocalPath());
        return {Kept};
    }
    auto merge = MergeJob::Create(workspace, file, record->localVersion);
    if (!merge || !merge->StoreLatest(workspace.ui, reply, "Unable to open file: ")) return {Failed};
    return {Merging, std::move(merge)};
}

bool IsReadOnlyAfterwards(const Workspace& workspace, const WorkingFile& file, const FileReply& reply,
                          bool leaveWritable) {
    const bool recorded = reply.version && workspace.Record(file);
    return !recorded || !(leaveWritable || workspace.IsCheckedOutHere(file));
}

// A copy that no record vouches for may hold the very version that came, whoever put it there. Then it is that version,
// as it stands. False where it differs, or where its record would not describe it.
bool RecordEqualCopy(const Workspace& workspace, const WorkingFile& file, const FileReply& reply, bool leaveWritable) {
    const CFileRecord* known = workspace.LocalRecord(file);
    if (!reply.version || (known && known->localVersion >= 0)) return false;
    const QString path = file.LocalPath();
    if (!HoldsContents(path, [&](QByteArrayView contents) { return contents == reply.contents; })) return false;
    CFileRecord* record = workspace.AdoptCopy(file);
    const auto stamp = record ? StampLocalCopy(path, std::nullopt) : std::nullopt;
    if (!stamp) return false;
    record->localVersion = *reply.version;
    record->localDate = stamp;
    const bool readOnly = IsReadOnlyAfterwards(workspace, file, reply, leaveWritable);
    readOnly ? workspace.MakeFileReadOnly(path) : workspace.MakeFileWritable(path);
    return true;
}

ReceiveResult Write(const Workspace& workspace, const WorkingFile& file, const FileReply& reply, bool leaveWritable) {
    const bool readOnly = IsReadOnlyAfterwards(workspace, file, reply, leaveWritable);
    const auto stamp =
        WriteLocalCopy(file.LocalPath(), reply.contents, ChosenFileTime(workspace.app.settings, reply), readOnly);
    if (!stamp) {
        workspace.ui.ReportFailure("Unable to open file:" + file.LocalPath());
        return {Failed};
    }

    if (!reply.version) {
        if (CFileRecord* record = workspace.LocalRecord(file)) record->ForgetLocalVersion();
    } else if (CFileRecord* record = workspace.AdoptCopy(file)) {
        record->localVersion = *reply.version;
        record->localDate = stamp;
    }
    return {Written};
}

ReceiveResult Place(Workspace& workspace, const WorkingFile& file, const FileReply& reply, const ReceiveRules& rules,
                    ModifiedFilePolicy& policy) {
    if (!workspace.CreateWorkingFolder(file.folder)) return {Failed};
    // The merge program may still save over the file, and its result builds on the version that it was given.
    if (workspace.IsMergeRunning(file)) {
        workspace.ui.ReportFailure("Not replaced while its merge program is open: " + file.LocalPath());
        return {Kept};
    }
    if (workspace.IsModified(file)) {
        if (RecordEqualCopy(workspace, file, reply, rules.leaveWritable)) return {Written};
        switch (ChooseForModifiedCopy(workspace, file, rules, policy)) {
            case ModifiedFileChoice::MergeLater: return {Kept};
            case ModifiedFileChoice::AutomaticMerge: return BeginAutomaticMerge(workspace, file, reply);
            case ModifiedFileChoice::Overwrite: break;
        }
    }
    return Write(workspace, file, reply, rules.leaveWritable);
}

}  // namespace

ReceiveResult ReceiveFile(Workspace& workspace, const FileReply& reply, const QString& folder,
                          const ReceiveRules& rules, ModifiedFilePolicy& policy) {
    // The server may spell the name in another case than the local copy has.
    WorkingFile file{reply.project, reply.name, folder};
    if (!rules.localName.isEmpty()) {
        file.name = rules.localName;
    } else if (const CFileRecord* record = workspace.Record(file)) {
        file.name = record->name;
    }

    NoteRemoteState(workspace, file, reply, rules.isLatest);
    ReceiveResult result = Place(workspace, file, reply, rules, policy);
    workspace.NoteChanged(file);
    return result;
}

}  // namespace ryx
