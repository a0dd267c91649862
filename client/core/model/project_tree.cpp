#include "client/core/model/project_tree.h"

#include <algorithm>

#include <QDir>

#include "client/core/model/database_path.h"
#include "client/core/text.h"
#include "platform/folders.h"

namespace ryx {
namespace {

QList<QStringView> NamesOf(const QString& path) {
    return QStringView(path).mid(kRootPath.size()).split(u'/', Qt::SkipEmptyParts);
}

// Local paths compare exactly, but "/work/App/" and "/work//App" name the folder "/work/App", and so does any path that
// reaches it through a symbolic link.
bool IsSameFolder(const QString& one, const QString& other) {
    const QString cleaned = QDir::cleanPath(one);
    if (cleaned == QDir::cleanPath(other)) return true;
    return !cleaned.isEmpty() && !other.isEmpty() && platform::ResolveFolder(cleaned) == platform::ResolveFolder(other);
}

void InvalidateFileLists(CProjectRecord& project) {
    project.fileListLoaded = false;
    for (const auto& child : project.Children()) InvalidateFileLists(*child);
}

bool HoldsVersionsBelow(const CProjectRecord& project) {
    const auto isRecorded = [](const CFileRecord& file) { return file.localVersion != kNoVersion; };
    const auto holds = [](const auto& child) { return child->workingFolder.isEmpty() && HoldsVersionsBelow(*child); };
    return std::ranges::any_of(project.Files(), isRecorded) || std::ranges::any_of(project.Children(), holds);
}

void ForgetVersionsBelow(CProjectRecord& project) {
    project.ForgetLocalVersions();
    for (const auto& child : project.Children()) {
        if (child->workingFolder.isEmpty()) ForgetVersionsBelow(*child);
    }
}

// Whether the project has the outline's projects, and only those when it is complete.
bool Matches(const CProjectRecord* project, const ProjectOutline& outline, bool complete) {
    const auto childMatches = [&](const ProjectOutline& child) {
        return Matches(project->FindChildItem(child.name), child, complete);
    };
    return project && (!complete || project->Children().size() == outline.children.size()) &&
           std::ranges::all_of(outline.children, childMatches);
}

void CollectFiles(const CProjectRecord& project, bool recursive, const QString& user, const QString& statusWord,
                  std::vector<FoundFile>& found) {
    const QString path = project.GetProjectPath();
    const QString folder = project.GetWorkingFolder();
    for (const CFileRecord& file : project.Files()) {
        if (statusWord.compare(file.GetStatusText(path, StatLocalCopy(folder, file.name), user), Qt::CaseInsensitive) ==
            0) {
            found.push_back({JoinDatabasePath(path, file.name), user});
        }
    }
    if (!recursive) return;
    for (const auto& child : project.Children()) CollectFiles(*child, recursive, user, statusWord, found);
}

}  // namespace

template <typename Change>
void ProjectTree::Restructure(Change change) {
    emit aboutToRestructure();
    change();
    ++revision_;
    emit restructured();
}

CProjectRecord* ProjectTree::FindProjectItem(const QString& path) const {
    CProjectRecord* project = path.startsWith(kRootPath) ? Root() : nullptr;
    for (const QStringView name : NamesOf(path)) {
        if (project) project = project->FindChildItem(name);
    }
    return project;
}

CFileRecord* ProjectTree::FindFile(const QString& project, const QString& name) const {
    CProjectRecord* record = FindProjectItem(project);
    return record ? record->FindFile(name) : nullptr;
}

QString ProjectTree::GetProjectWorkingFolder(const QString& path) const {
    const CProjectRecord* project = FindProjectItem(path);
    return project ? project->GetWorkingFolder() : QString();
}

bool ProjectTree::IsWorkingFolder(const QString& path, const QString& folder) const {
    return IsSameFolder(GetProjectWorkingFolder(path), folder);
}

QString ProjectTree::ResolveProjectItem(const QString& path) const {
    if (!root_ || !IsSafeDatabasePath(path)) return {};
    const CProjectRecord* nearest = Root();
    QStringList missing;
    for (const QStringView name : NamesOf(path)) {
        const CProjectRecord* child = missing.isEmpty() ? nearest->FindChildItem(name) : nullptr;
        if (child) {
            nearest = child;
        } else {
            missing << name.toString();
        }
    }
    const QString folder = nearest->GetWorkingFolder();
    return folder.isEmpty() || missing.isEmpty() ? folder : platform::JoinPath(folder, missing.join('/'));
}

bool ProjectTree::MayTakeFolder(const QString& path) const {
    const CProjectRecord* project = FindProjectItem(path);
    return project && project->workingFolder.isEmpty() && !HoldsVersionsBelow(*project);
}

std::vector<FoundFile> ProjectTree::CollectFilesByStatus(const QString& path, bool recursive, const QString& user,
                                                         const QString& statusWord) const {
    std::vector<FoundFile> found;
    if (const CProjectRecord* project = FindProjectItem(path))
        CollectFiles(*project, recursive, user, statusWord, found);
    return found;
}

void ProjectTree::DeleteAllItems() {
    Restructure([this] { root_.reset(); });
}

CProjectRecord* ProjectTree::InsertProjectPath(const QString& path) {
    CProjectRecord* project = FindProjectItem(path);
    if (project || !IsSafeDatabasePath(path) || NamesOf(path).size() > kMaxProjectDepth) return project;
    Restructure([&] {
        if (!root_) root_ = std::make_unique<CProjectRecord>(kRootPath, nullptr);
        project = Root();
        for (const QStringView name : NamesOf(path)) project = &EnsureChild(*project, name.toString());
    });
    return project;
}

void ProjectTree::RemoveProject(const QString& path) {
    const CProjectRecord* project = FindProjectItem(path);
    if (!project || !project->parent_) return;
    auto& siblings = project->parent_->children_;
    Restructure([&] { siblings.erase(siblings.begin() + project->Row()); });
}

const CProjectRecord* ProjectTree::FindOtherChild(const QString& parent, const QString& name,
                                                  const QString& path) const {
    const CProjectRecord* project = FindProjectItem(parent);
    const CProjectRecord* child = project ? project->FindChildItem(name) : nullptr;
    return child != FindProjectItem(path) ? child : nullptr;
}

void ProjectTree::RenameProject(const QString& path, const QString& newName) {
    CProjectRecord* project = FindProjectItem(path);
    if (!project || !project->parent_ || !IsSafeName(newName)) return;
    if (FindOtherChild(project->parent_->GetProjectPath(), newName, path)) return;
    CProjectRecord& parent = *project->parent_;
    KeepWorkingFolder(*project);
    Restructure([&] {
        std::unique_ptr<CProjectRecord> renamed = Detach(*project);
        renamed->name_ = newName;
        Adopt(parent, std::move(renamed));
        NoteMoved(path, project->GetProjectPath());
    });
}

void ProjectTree::MoveProject(const QString& path, const QString& target) {
    CProjectRecord* project = FindProjectItem(path);
    CProjectRecord* parent = FindProjectItem(target);
    if (!project || !project->parent_ || !parent || parent == project->parent_) return;
    if (parent->FindChildItem(project->name_)) return;
    for (const CProjectRecord* above = parent; above; above = above->parent_) {
        if (above == project) return;
    }
    KeepWorkingFolder(*project);
    Restructure([&] {
        Adopt(*parent, Detach(*project));
        NoteMoved(path, project->GetProjectPath());
    });
}

void ProjectTree::MatchProjects(const QString& path, const ProjectOutline& outline, bool complete) {
    CProjectRecord* project = InsertProjectPath(path);
    if (project && !Matches(project, outline, complete)) {
        Restructure([&] { MatchChildren(*project, outline, complete); });
    }
}

void ProjectTree::RefreshProjects(const QString& path, const ProjectOutline& outline, bool complete) {
    MatchProjects(path, outline, complete);
    if (CProjectRecord* project = FindProjectItem(path)) InvalidateFileLists(*project);
}

void ProjectTree::SetWorkingFolder(const QString& path, const QString& folder) {
    CProjectRecord* project = FindProjectItem(path);
    if (!project || project->workingFolder == folder) return;
    const QString before = project->GetWorkingFolder();
    project->workingFolder = folder;
    if (!before.isEmpty() && !IsSameFolder(before, project->GetWorkingFolder())) ForgetVersionsBelow(*project);
    NoteProjectChanged(path);
}

void ProjectTree::NoteProjectChanged(const QString& path) {
    ++revision_;
    emit projectChanged(path);
}

void ProjectTree::NoteFilesChanged(const QString& project, bool worthSaving) {
    if (worthSaving) ++revision_;
    emit filesChanged(project);
}

void ProjectTree::NoteFileChanged(const QString& project, const QString& name) {
    ++revision_;
    emit fileChanged(project, name);
}

void ProjectTree::NoteReloaded() {
    emit reloaded();
}

void ProjectTree::KeepWorkingFolder(CProjectRecord& project) {
    if (project.workingFolder.isEmpty() && HoldsVersionsBelow(project)) {
        project.workingFolder = project.GetWorkingFolder();
    }
}

std::unique_ptr<CProjectRecord> ProjectTree::Detach(CProjectRecord& project) {
    auto& siblings = project.parent_->children_;
    const auto place = siblings.begin() + project.Row();
    std::unique_ptr<CProjectRecord> detached = std::move(*place);
    siblings.erase(place);
    return detached;
}

void ProjectTree::NoteMoved(const QString& from, const QString& to) {
    FollowCheckOuts(*root_, from, to);
    emit projectMoved(from, to);
}

void ProjectTree::FollowCheckOuts(CProjectRecord& project, const QString& from, const QString& to) {
    for (CFileRecord& file : project.files_) {
        if (IsWithinProject(file.checkedOutProject, from)) {
            file.checkedOutProject = to + file.checkedOutProject.sliced(from.size());
        }
    }
    for (const auto& child : project.children_) FollowCheckOuts(*child, from, to);
}

void ProjectTree::Adopt(CProjectRecord& parent, std::unique_ptr<CProjectRecord> project) {
    project->parent_ = &parent;
    const auto place = parent.children_.begin() + static_cast<std::ptrdiff_t>(parent.PlaceOf(project->name_));
    parent.children_.insert(place, std::move(project));
}

CProjectRecord& ProjectTree::EnsureChild(CProjectRecord& parent, const QString& name) {
    if (CProjectRecord* known = parent.FindChildItem(name)) return *known;
    const auto place = parent.children_.begin() + static_cast<std::ptrdiff_t>(parent.PlaceOf(name));
    return **parent.children_.insert(place, std::make_unique<CProjectRecord>(name, &parent));
}

void ProjectTree::MatchChildren(CProjectRecord& parent, const ProjectOutline& outline, bool complete) {
    QSet<const CProjectRecord*> named;
    for (const ProjectOutline& child : outline.children) {
        CProjectRecord& project = EnsureChild(parent, child.name);
        named.insert(&project);
        MatchChildren(project, child, complete);
    }
    if (complete) std::erase_if(parent.children_, [&](const auto& child) { return !named.contains(child.get()); });
}

}  // namespace ryx
