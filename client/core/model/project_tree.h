#pragma once

#include <memory>
#include <vector>

#include <QObject>

#include "client/core/model/project_record.h"

namespace ryx {

// The names of a project and of everything below it.
struct ProjectOutline {
    QString name;
    std::vector<ProjectOutline> children;
};

// Walks of the tree recurse, so whatever comes from outside is held to this depth.
inline constexpr int kMaxProjectDepth = 256;

// A file that a search has found.
struct FoundFile {
    QString path;
    QString user;

    bool operator==(const FoundFile&) const = default;
};

// The projects of one database. Any reply, dialog or cache reload may remove a record, so hold a path across them,
// never a pointer. Whoever changes a record says so with one of the Note functions.
class ProjectTree : public QObject {
    Q_OBJECT

public:
    // Null until a tree has been loaded.
    CProjectRecord* Root() const { return root_.get(); }
    CProjectRecord* FindProjectItem(const QString& path) const;
    CFileRecord* FindFile(const QString& project, const QString& name) const;

    // Empty for a project that is not in the tree.
    QString GetProjectWorkingFolder(const QString& path) const;
    // Whether the folder is the project's working folder, however either is spelt.
    bool IsWorkingFolder(const QString& path, const QString& folder) const;
    // The same for a project that need not be in the tree: below the folder of its nearest ancestor that is.
    QString ResolveProjectItem(const QString& path) const;
    // Whether a copy in another folder may make that the project's working folder: only while its folder is inherited
    // and no copy of it, nor of a project below that takes its folder from it, has its version recorded. Any other
    // folder is the user's to move, by opening the project elsewhere or setting its working folder.
    bool MayTakeFolder(const QString& path) const;
    // The project below `parent` that has the name, ignoring case, unless it is the one at `path` itself. A rename or
    // move onto such a name is refused, since two projects of one name cannot stand side by side.
    const CProjectRecord* FindOtherChild(const QString& parent, const QString& name, const QString& path) const;

    std::vector<FoundFile> CollectFilesByStatus(const QString& path, bool recursive, const QString& user,
                                                const QString& statusWord) const;

    void DeleteAllItems();
    // Makes the project and its missing ancestors. Null for a path that is unsafe or too deep.
    CProjectRecord* InsertProjectPath(const QString& path);
    void RemoveProject(const QString& path);
    // A renamed or moved project keeps its record and its check-outs. Where its folder was inherited and holds recorded
    // copies, it keeps that folder as its own. Onto a name that another project has, neither does anything.
    void RenameProject(const QString& path, const QString& newName);
    void MoveProject(const QString& path, const QString& target);
    // Adds and removes projects below the one at `path` until they are those of the outline. An outline that is not
    // complete says nothing of the projects that it does not name, so then it only adds.
    void MatchProjects(const QString& path, const ProjectOutline& outline, bool complete = true);
    // The same, and each of them must fetch its file list again.
    void RefreshProjects(const QString& path, const ProjectOutline& outline, bool complete = true);

    // When an existing folder is replaced by another, the files that lay in or below it forget their local versions.
    void SetWorkingFolder(const QString& path, const QString& folder);

    void NoteProjectChanged(const QString& path);
    // `worthSaving` is false when nothing changed that the cache holds.
    void NoteFilesChanged(const QString& project, bool worthSaving = true);
    void NoteFileChanged(const QString& project, const QString& name);
    void NoteReloaded();

    // Grows with every change that the cache should hold.
    quint64 Revision() const { return revision_; }

signals:
    // Projects come, go and change their names only between these two.
    void aboutToRestructure();
    // Between them: the project at `from`, with all below it, is now at `to`.
    void projectMoved(const QString& from, const QString& to);
    void restructured();
    // Its marks or its working folder, and with that the folders of the projects below it.
    void projectChanged(const QString& path);
    void filesChanged(const QString& project);
    // The record is new, changed or gone.
    void fileChanged(const QString& project, const QString& name);
    // Any record may have changed.
    void reloaded();

private:
    template <typename Change>
    void Restructure(Change change);

    static CProjectRecord& EnsureChild(CProjectRecord& parent, const QString& name);
    static void KeepWorkingFolder(CProjectRecord& project);
    static std::unique_ptr<CProjectRecord> Detach(CProjectRecord& project);
    void NoteMoved(const QString& from, const QString& to);
    // Files checked out into the project at `from`, or below it, are now checked out into the same place below `to`.
    static void FollowCheckOuts(CProjectRecord& project, const QString& from, const QString& to);
    // Puts the project among the parent's children, none of which may have its name.
    static void Adopt(CProjectRecord& parent, std::unique_ptr<CProjectRecord> project);
    static void MatchChildren(CProjectRecord& parent, const ProjectOutline& outline, bool complete);

    std::unique_ptr<CProjectRecord> root_;
    quint64 revision_ = 0;
};

}  // namespace ryx
