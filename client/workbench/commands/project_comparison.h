#pragma once

#include <memory>

#include <QSet>

#include "client/core/session/session.h"
#include "client/workbench/commands/step_queue.h"
#include "platform/temp_folder.h"

namespace ryx {

// Builds two temporary folder trees, of a project in the database and of its working folder, and starts the diff
// program on them. It belongs to its requests and to the session's idle queue, so it goes when the connection does.
class ProjectComparison : public std::enable_shared_from_this<ProjectComparison> {
public:
    static void Start(Session& session, const QString& project, bool recursive);

    ProjectComparison(Session& session, QString root);

private:
    struct Trees {
        std::unique_ptr<platform::TempFolder> remote = platform::TempFolder::Create("remote");
        std::unique_ptr<platform::TempFolder> local = platform::TempFolder::Create("local");
    };

    void CollectProjectDiffFiles(const QString& project);
    // `place` is a path below the top of both trees.
    void CollectFile(const WorkingFile& file, const QString& place);
    // The plain files of the folder, into the local tree.
    void CopyFolderFiles(const QString& folder, const QString& place, const QSet<QString>& except);
    // These two tell the user when they fail.
    bool MakeFolder(const QString& folder);
    bool CopyLocalFile(const QString& source, const QString& target);
    void LaunchProjectDiff();

    Session& session_;
    QString root_;
    bool anyListed_ = false;
    std::shared_ptr<Trees> trees_ = std::make_shared<Trees>();
    StepQueue steps_{session_};
};

}  // namespace ryx
