#include "client/core/model/project_record.h"

#include <algorithm>
#include <utility>

#include "client/core/model/database_path.h"
#include "client/core/text.h"

namespace ryx {

CProjectRecord* CProjectRecord::FindChildItem(QStringView name) const {
    const std::size_t place = PlaceOf(name);
    const bool found = place < children_.size() && EqualsIgnoringCase(children_[place]->name_, name);
    return found ? children_[place].get() : nullptr;
}

int CProjectRecord::Row() const {
    return parent_ ? static_cast<int>(parent_->PlaceOf(name_)) : 0;
}

QString CProjectRecord::GetProjectPath() const {
    return parent_ ? JoinDatabasePath(parent_->GetProjectPath(), name_) : name_;
}

QString CProjectRecord::GetWorkingFolder() const {
    if (!workingFolder.isEmpty() || !parent_) return workingFolder;
    const QString inherited = parent_->GetWorkingFolder();
    return inherited.isEmpty() ? inherited : platform::JoinPath(inherited, name_);
}

QStringList CProjectRecord::FileNames() const {
    QStringList names;
    names.reserve(static_cast<qsizetype>(files_.size()));
    for (const CFileRecord& file : files_) names << file.name;
    return names;
}

const CFileRecord* CProjectRecord::FindFile(const QString& name) const {
    const auto found = filesByFoldedName_.constFind(name.toCaseFolded());
    return found == filesByFoldedName_.cend() ? nullptr : &**found;
}

CFileRecord* CProjectRecord::FindFile(const QString& name) {
    return const_cast<CFileRecord*>(std::as_const(*this).FindFile(name));
}

CFileRecord& CProjectRecord::EnsureFile(const QString& name) {
    if (CFileRecord* known = FindFile(name)) return *known;
    const auto added = files_.insert(files_.end(), {.name = name});
    filesByFoldedName_.insert(name.toCaseFolded(), added);
    return *added;
}

void CProjectRecord::RemoveFile(const QString& name) {
    if (FindFile(name)) files_.erase(filesByFoldedName_.take(name.toCaseFolded()));
}

void CProjectRecord::RenameFile(const QString& name, const QString& newName) {
    if (!FindFile(name)) return;
    const auto file = filesByFoldedName_.take(name.toCaseFolded());
    RemoveFile(newName);
    file->name = newName;
    filesByFoldedName_.insert(newName.toCaseFolded(), file);
}

bool CProjectRecord::PurgeUnmarkedFiles(const QSet<const CFileRecord*>& marked) {
    return files_.remove_if([&](const CFileRecord& file) {
        return !marked.contains(&file) && filesByFoldedName_.remove(file.name.toCaseFolded());
    }) > 0;
}

void CProjectRecord::ForgetLocalVersions() {
    for (CFileRecord& file : files_) file.ForgetLocalVersion();
}

std::size_t CProjectRecord::PlaceOf(QStringView name) const {
    const auto isBefore = [&](const auto& child) { return child->name_.compare(name, Qt::CaseInsensitive) < 0; };
    return std::ranges::partition_point(children_, isBefore) - children_.begin();
}

}  // namespace ryx
