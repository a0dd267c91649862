#include "scc/operations/status_queries.h"

#include <QDir>
#include <QSet>

#include "platform/files.h"

namespace scc {

StatusQueries::StatusQueries(CSccSession& session, const CSccContext& context, bool nested)
    : session_(session), context_(context), nested_(nested), busy_(nested ? std::nullopt : session.TryCacheAccess()) {}

std::vector<int32_t> StatusQueries::QueryInfo(const QStringList& paths) {
    std::vector<int32_t> statuses;
    statuses.reserve(paths.size());
    for (const QString& path : paths) {
        const QString project = ProjectOf(FolderOf(path));
        const ryx::CFileRecord* record = session_.Tree().FindFile(project, NameOf(path));
        statuses.push_back(record ? StatusOf(project, *record, path) : SCC_STATUS_NOTCONTROLLED);
    }
    return statuses;
}

std::vector<ListChange> StatusQueries::PopulateFromFiles(const QStringList& paths) {
    std::vector<ListChange> changes;
    QStringList folders;
    QSet<const ryx::CFileRecord*> listed;
    for (const QString& path : paths) {
        if (!ProjectOf(FolderOf(path)).isEmpty()) folders << QDir::cleanPath(FolderOf(path));
    }
    folders.removeDuplicates();
    if (folders.isEmpty() && !ProjectOf(context_.folder).isEmpty()) folders << context_.folder;

    // Every list is loaded by now, so the records stay where they are.
    for (const QString& path : paths) {
        const ryx::CFileRecord* record = session_.Tree().FindFile(ProjectOf(FolderOf(path)), NameOf(path));
        record ? void(listed.insert(record)) : changes.push_back({false, SCC_STATUS_NOTCONTROLLED, path});
    }
    for (const QString& folder : folders) {
        const QString project = ProjectOf(folder);
        for (const ryx::CFileRecord& record : session_.Tree().FindProjectItem(project)->Files()) {
            const QString path = platform::JoinPath(folder, record.name);
            if (!listed.contains(&record)) changes.push_back({true, StatusOf(project, record, path), path});
        }
    }
    return changes;
}

std::vector<ListChange> StatusQueries::PopulateFromFolders(const QStringList& folders) {
    std::vector<ListChange> changes;
    for (const QString& folder : folders.isEmpty() ? QStringList{context_.folder} : folders) {
        const ryx::CProjectRecord* project = session_.Tree().FindProjectItem(ProjectOf(folder));
        for (const QString& name : project ? project->FileNames() : QStringList()) {
            changes.push_back({true, SCC_STATUS_CONTROLLED, platform::JoinPath(folder, name)});
        }
    }
    return changes;
}

const StatusQueries::Folder& StatusQueries::FolderFor(const QString& folder) {
    const QString key = QDir::cleanPath(folder);
    if (const auto known = folders_.constFind(key); known != folders_.cend()) return *known;
    const QString project = context_.MapLocalToProject(key);
    const bool exists =
        session_.Tree().FindProjectItem(project) && (nested_ || !session_.EnsureFileList(project).FoundNothing());
    if (!exists) return folders_[key] = {};
    return folders_[key] = {project, session_.Tree().IsWorkingFolder(project, key)};
}

int32_t StatusQueries::StatusOf(const QString& project, const ryx::CFileRecord& record, const QString& path) {
    int32_t status = SCC_STATUS_CONTROLLED;
    if (ryx::GetCheckoutMatch(&record, project, session_.Files().userName) == ryx::CheckoutMatch::ThisProject) {
        status |= SCC_STATUS_CHECKEDOUT | SCC_STATUS_OUTBYUSER;
    } else if (!record.checkedOutUser.isEmpty()) {
        status |= SCC_STATUS_OUTOTHER;
    }
    if (record.shared) status |= SCC_STATUS_SHARED;
    if (record.pinVersion > 0) status |= SCC_STATUS_PINNED;

    const std::optional<platform::FileInfo> local = platform::StatFile(path);
    // A copy spelt otherwise than the record is not the one it describes.
    if (!local || !FolderFor(FolderOf(path)).isRecorded || record.name != NameOf(path) || record.localVersion < 0 ||
        !record.localDate || record.localVersion != record.remoteVersion) {
        status |= SCC_STATUS_OUTOFDATE;
    } else if (!record.IsUnchanged(*local)) {
        status |= SCC_STATUS_MODIFIED;
    }
    return status;
}

}  // namespace scc
