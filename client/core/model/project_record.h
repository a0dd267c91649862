#pragma once

#include <list>
#include <memory>
#include <vector>

#include <QHash>
#include <QSet>
#include <QStringList>

#include "client/core/model/file_record.h"

namespace ryx {

// One project of the tree, with its files. The tree makes, renames and removes projects.
class CProjectRecord {
public:
    CProjectRecord(QString name, CProjectRecord* parent) : name_(std::move(name)), parent_(parent) {}
    Q_DISABLE_COPY_MOVE(CProjectRecord)

    const QString& Name() const { return name_; }
    CProjectRecord* Parent() const { return parent_; }
    // Sorted by name, ignoring case.
    const std::vector<std::unique_ptr<CProjectRecord>>& Children() const { return children_; }
    CProjectRecord* FindChildItem(QStringView name) const;
    // The position among the parent's children.
    int Row() const;

    QString GetProjectPath() const;
    // Its own folder, or one below that of the nearest ancestor that has any. Empty when none has.
    QString GetWorkingFolder() const;

    // In the order in which they became known.
    const std::list<CFileRecord>& Files() const { return files_; }
    QStringList FileNames() const;
    const CFileRecord* FindFile(const QString& name) const;
    CFileRecord* FindFile(const QString& name);
    // The record of that name, appended when there is none.
    CFileRecord& EnsureFile(const QString& name);
    void RemoveFile(const QString& name);
    void RenameFile(const QString& name, const QString& newName);
    // Removes every record but the marked ones. True when there was any.
    bool PurgeUnmarkedFiles(const QSet<const CFileRecord*>& marked);
    void ForgetLocalVersions();

    bool fileListLoaded = false;
    bool deploy = false;
    bool cloaked = false;
    QString deployDirectory;
    QString workingFolder;  // Empty when it is inherited.

private:
    friend class ProjectTree;

    // Where a child of that name stands or would stand.
    std::size_t PlaceOf(QStringView name) const;

    QString name_;
    CProjectRecord* parent_;
    std::vector<std::unique_ptr<CProjectRecord>> children_;
    std::list<CFileRecord> files_;
    QHash<QString, std::list<CFileRecord>::iterator> filesByFoldedName_;
};

}  // namespace ryx
