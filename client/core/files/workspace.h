#pragma once

#include <memory>
#include <vector>

#include <QHash>
#include <QSet>

#include "client/core/model/database_path.h"
#include "client/core/model/project_tree.h"
#include "client/core/settings/app.h"
#include "client/core/user_interface.h"

namespace ryx {

class MergeJob;

// A file of the database, and the folder that holds its local copy.
struct WorkingFile {
    QString project;
    QString name;
    QString folder;  // Empty when the project has none.

    QString DatabasePath() const { return JoinDatabasePath(project, name); }
    QString LocalPath() const { return folder.isEmpty() ? QString() : platform::JoinPath(folder, name); }
};

// What everything that touches working files needs, in the client and in the provider alike.
class Workspace {
public:
    Workspace(const CRyxApp& app, ProjectTree& tree, UserInterface& ui) : app(app), tree(tree), ui(ui) {}

    CFileRecord* Record(const WorkingFile& file) const { return tree.FindFile(file.project, file.name); }
    // The record when its local version and date are those of this copy. A record describes one copy: the one in the
    // working folder of its project, spelt as the record is. A copy in another folder that an IDE may have bound to
    // the same project, or spelt otherwise, is none of its.
    CFileRecord* LocalRecord(const WorkingFile& file) const;
    // The same for a copy that is now of a known version, which from now on is the record's copy. Where the project
    // may take the copy's folder, that becomes its working folder; otherwise a copy outside it stays unrecorded.
    CFileRecord* AdoptCopy(const WorkingFile& file) const;
    // Makes the copy that someone names in a spelling of their own the one that the record describes: an unchanged
    // recorded copy is renamed to it. False, and the user told, where the recorded copy holds edits, where both copies
    // exist, or where the rename fails; then nothing may be written or sent for the file.
    bool ClaimCopy(const WorkingFile& file) const;
    // Null when the project is not in the tree.
    CFileRecord* EnsureRecord(const WorkingFile& file) const;
    void NoteChanged(const WorkingFile& file) const { tree.NoteFileChanged(file.project, file.name); }

    CheckoutMatch GetFileCheckoutMatch(const WorkingFile& file) const;
    bool IsCheckedOutHere(const WorkingFile& file) const;
    // Whether a local copy exists that is edited or of unknown origin.
    bool IsModified(const WorkingFile& file) const;

    // Each does nothing for a missing file, and tells the user when it fails.
    void MakeFileReadOnly(const QString& path) const;
    void MakeFileWritable(const QString& path) const;
    // Tells the user of each folder that cannot be made, once in an operation.
    bool CreateWorkingFolder(const QString& folder);

    // A merge runs for as long as its job lives.
    void NoteMergeRunning(const std::shared_ptr<MergeJob>& job);
    bool IsMergeRunning(const WorkingFile& file) const;
    void NoteNeedsMerge(const WorkingFile& file);

    // Returns the files that the operation could not merge.
    std::vector<FoundFile> EndOperation();

    const CRyxApp& app;
    ProjectTree& tree;
    UserInterface& ui;
    QString userName;

private:
    // The record of the file takes the file's spelling.
    void Respell(const WorkingFile& file) const;

    QSet<QString> unusableFolders_;
    QHash<QString, std::weak_ptr<MergeJob>> merges_;
    QStringList needsMerge_;
};

}  // namespace ryx
