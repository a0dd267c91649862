#include "client/core/files/lists.h"

#include <algorithm>

#include <QDirIterator>

#include "client/core/files/local_copy.h"
#include "client/core/protocol/compression.h"
#include "client/core/protocol/replies.h"

namespace ryx {
namespace {

void TakeRemoteHalf(CFileRecord& record, const CFileRecord& listed, bool pins) {
    record.remoteVersion = listed.remoteVersion;
    record.checkedOutUser = listed.checkedOutUser;
    record.checkedOutProject = listed.checkedOutProject;
    record.shared = listed.shared;
    if (listed.remoteDate) record.remoteDate = listed.remoteDate;
    if (pins) record.pinVersion = listed.pinVersion;
}

// A local copy with the server's checksum is the latest version, wherever it came from.
bool AdoptByChecksum(CFileRecord& record, const QString& folder, quint32 checksum) {
    const LocalCopyState state = GetLocalCopyState(&record, folder);
    if (state == LocalCopyState::Current || state == LocalCopyState::Unusable) return false;

    const QString path = platform::JoinPath(folder, record.name);
    if (!HoldsContents(path, [&](QByteArrayView contents) { return Checksum(contents) == checksum; })) return false;
    const auto stamp = StampLocalCopy(path, std::nullopt);
    if (!stamp) return false;
    record.localVersion = record.remoteVersion;
    record.localDate = stamp;
    return true;
}

// True when anything changed that the cache holds.
bool MergeFileList(CProjectRecord& project, const FileList& list, const QString& folder) {
    const std::size_t knownBefore = project.Files().size();
    bool adopted = false;
    QSet<const CFileRecord*> listed;
    listed.reserve(std::ssize(list.entries));
    for (const FileListEntry& entry : list.entries) {
        CFileRecord& record = project.EnsureFile(entry.record.name);
        TakeRemoteHalf(record, entry.record, list.pins);
        if (entry.checksum) adopted |= AdoptByChecksum(record, folder, *entry.checksum);
        listed.insert(&record);
    }
    const bool added = project.Files().size() != knownBefore;
    const bool purged = list.complete && project.PurgeUnmarkedFiles(listed);
    return purged || added || adopted;
}

}  // namespace

bool ApplyProjectList(const Workspace& workspace, const CProtocolMessage& reply, const CProtocolMessage& request) {
    const QString path = request.Project();
    const auto list = ParseProjectList(reply.body, path == kRootPath ? 0 : static_cast<int>(path.count('/')));
    if (!list) return false;
    // Like a file list that breaks off, a tree that does keeps what it names and removes nothing.
    if (!list->complete) workspace.ui.ReportFailure("Operation failed - " + path);
    workspace.tree.RefreshProjects(path, list->outline, list->complete);
    for (const QString& name : list->refusedNames) ReportUnsafeName(workspace.ui, name);
    return true;
}

void ApplyFileList(const Workspace& workspace, const CProtocolMessage& reply, const CProtocolMessage& request,
                   const QString& folder) {
    FileList list;
    if (reply.code == Code::FileList) list = ParseFileList(reply, request);
    if (!list.complete) workspace.ui.ReportFailure("Incomplete file list: " + request.Project());
    std::erase_if(list.entries, [&](const FileListEntry& entry) {
        const bool safe = IsSafeName(entry.record.name);
        if (!safe) ReportUnsafeName(workspace.ui, entry.record.name);
        return !safe;
    });

    CProjectRecord* project = workspace.tree.FindProjectItem(request.Project());
    if (!project) return;
    const QString path = project->GetProjectPath();
    const QString* deployDirectory = reply.GetHeader("Deploy-Directory");
    const bool wasDeploy = std::exchange(project->deploy, deployDirectory != nullptr);
    project->deployDirectory = deployDirectory ? *deployDirectory : QString();
    project->fileListLoaded = true;

    const bool changed = MergeFileList(*project, list, folder);
    if (project->deploy != wasDeploy) workspace.tree.NoteProjectChanged(path);
    workspace.tree.NoteFilesChanged(path, changed);
}

bool NeedsChecksums(const CProjectRecord& project) {
    const QString folder = project.GetWorkingFolder();
    if (project.Files().empty()) return HoldsAnyFile(folder);
    return std::ranges::any_of(project.Files(), [&](const CFileRecord& file) {
        return file.localVersion < 0 && StatLocalCopy(folder, file.name);
    });
}

bool HoldsAnyFile(const QString& folder) {
    return !folder.isEmpty() && QDirIterator(folder, QDir::Files | QDir::Hidden).hasNext();
}

void ReportUnsafeName(UserInterface& ui, const QString& name) {
    ui.ReportFailure("Refused an illegal name from the server: " + name);
}

void ReportRefusedFileReply(UserInterface& ui, const CProtocolMessage& reply) {
    const QString version = reply.Value(header::kVersion);
    if (version.isEmpty() || ParseVersion(version)) return ReportUnsafeName(ui, reply.Path());
    ui.ReportFailure("Refused a malformed reply from the server: version \"" + version + "\" of " + reply.Path());
}

}  // namespace ryx
