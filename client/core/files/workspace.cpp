#include "client/core/files/workspace.h"

#include <QFile>

#include "client/core/jobs/merge_job.h"
#include "platform/folders.h"

namespace ryx {

CFileRecord* Workspace::EnsureRecord(const WorkingFile& file) const {
    CProjectRecord* project = tree.FindProjectItem(file.project);
    return project ? &project->EnsureFile(file.name) : nullptr;
}

CFileRecord* Workspace::LocalRecord(const WorkingFile& file) const {
    CFileRecord* record = tree.IsWorkingFolder(file.project, file.folder) ? Record(file) : nullptr;
    return record && record->name == file.name ? record : nullptr;
}

CFileRecord* Workspace::AdoptCopy(const WorkingFile& file) const {
    if (!tree.IsWorkingFolder(file.project, file.folder) && tree.MayTakeFolder(file.project)) {
        tree.SetWorkingFolder(file.project, file.folder);
    }
    if (!tree.IsWorkingFolder(file.project, file.folder)) return nullptr;
    Respell(file);
    return LocalRecord(file);
}

bool Workspace::ClaimCopy(const WorkingFile& file) const {
    CFileRecord* record = Record(file);
    if (!record || record->name == file.name || !tree.IsWorkingFolder(file.project, file.folder)) return true;
    const WorkingFile recorded{file.project, record->name, file.folder};
    const auto recordedCopy = platform::StatFile(recorded.LocalPath());
    // A record that describes no copy takes the one named, whose version nobody knows yet.
    if (!recordedCopy || record->localVersion < 0) {
        record->ForgetLocalVersion();
        Respell(file);
        return true;
    }

    const auto namedCopy = platform::StatFile(file.LocalPath());
    // On a file system that ignores case, both names are one file.
    if (namedCopy && namedCopy->inode == recordedCopy->inode) {
        Respell(file);
        return true;
    }
    const QString refusal = [&] {
        if (namedCopy) {
            return QString("%1 and %2 are both copies of %3; rename or remove one of them first")
                .arg(recorded.LocalPath(), file.LocalPath(), file.DatabasePath());
        }
        if (IsMergeRunning(recorded)) {
            return "Not renamed to " + file.LocalPath() + " while its merge program is open: " + recorded.LocalPath();
        }
        if (!record->IsUnchanged(*recordedCopy)) {
            return QString("%1 holds edits to %3, and is not renamed to %2; check it in or rename it first")
                .arg(recorded.LocalPath(), file.LocalPath(), file.DatabasePath());
        }
        // A rename never replaces a file that has appeared meanwhile.
        if (!QFile::rename(recorded.LocalPath(), file.LocalPath())) {
            return "Unable to rename " + recorded.LocalPath() + " to " + file.LocalPath();
        }
        return QString();
    }();
    if (!refusal.isEmpty()) {
        ui.ReportFailure(refusal);
        return false;
    }
    Respell(file);
    return true;
}

void Workspace::Respell(const WorkingFile& file) const {
    CProjectRecord* project = tree.FindProjectItem(file.project);
    const CFileRecord* record = project ? project->FindFile(file.name) : nullptr;
    if (!record || record->name == file.name) return;
    project->RenameFile(record->name, file.name);
    tree.NoteFilesChanged(file.project);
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
