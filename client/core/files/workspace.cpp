#include "client/core/files/workspace.h"

#include "client/core/jobs/merge_job.h"
#include "platform/folders.h"

namespace ryx {

CFileRecord* Workspace::EnsureRecord(const WorkingFile& file) const {
    CProjectRecord* project = tree.FindProjectItem(file.project);
    return project ? &project->EnsureFile(file.name) : nullptr;
}

CFileRecord* Workspace::LocalRecord(const WorkingFile& file) const {
    return tree.IsWorkingFolder(file.project, file.folder) ? Record(file) : nullptr;
}

CFileRecord* Workspace::AdoptCopy(const WorkingFile& file) const {
    if (!tree.IsWorkingFolder(file.project, file.folder) && tree.MayTakeFolder(file.project)) {
        tree.SetWorkingFolder(file.project, file.folder);
    }
    return LocalRecord(file);
}

CheckoutMatch Workspace::GetFileCheckoutMatch(const WorkingFile& file) const {
    return GetCheckoutMatch(Record(file), file.project, userName);
}

bool Workspace::IsCheckedOutHere(const WorkingFile& file) const {
    return GetFileCheckoutMatch(file) == CheckoutMatch::ThisProject;
}

bool Workspace::IsModified(const WorkingFile& file) const {
    const auto local = platform::StatFile(file.LocalPath());
    if (!local) return false;
    const CFileRecord* record = LocalRecord(file);
    return !record || record->localVersion < 0 || !record->IsUnchanged(*local);
}

void Workspace::MakeFileReadOnly(const QString& path) const {
    if (platform::StatFile(path) && !platform::SetReadOnly(path, true)) {
        ui.ShowMessage(path + " - unable to make file read-only", Severity::Plain);
    }
}

void Workspace::MakeFileWritable(const QString& path) const {
    if (platform::StatFile(path) && !platform::SetReadOnly(path, false)) {
        ui.ShowMessage(path + " - unable to make writeable", Severity::Plain);
    }
}

bool Workspace::CreateWorkingFolder(const QString& folder) {
    if (platform::CreateFolderPath(folder)) return true;
    if (!unusableFolders_.contains(folder)) {
        unusableFolders_.insert(folder);
        ui.ShowMessage("Unable to create working directory", Severity::Plain);
    }
    return false;
}

void Workspace::NoteMergeRunning(const std::shared_ptr<MergeJob>& job) {
    merges_[job->File().DatabasePath().toCaseFolded()] = job;
}

bool Workspace::IsMergeRunning(const WorkingFile& file) const {
    return !merges_.value(file.DatabasePath().toCaseFolded()).expired();
}

void Workspace::NoteNeedsMerge(const WorkingFile& file) {
    needsMerge_ << file.DatabasePath();
}

std::vector<FoundFile> Workspace::EndOperation() {
    unusableFolders_.clear();
    merges_.removeIf([](const auto& entry) { return entry.value().expired(); });

    needsMerge_.removeDuplicates();
    std::vector<FoundFile> files;
    for (const QString& path : std::exchange(needsMerge_, {})) files.push_back({.path = path});
    return files;
}

}  // namespace ryx
