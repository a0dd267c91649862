#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/core/cache/busy_bracket.h"
#include "client/core/files/workspace.h"
#include "client/core/jobs/diff_job.h"
#include "client/core/jobs/mailbox.h"
#include "client/core/jobs/merge_job.h"

namespace ryx {

// Starts diff, merge and editor programs without waiting for them. A program keeps its temporary files until it ends,
// and for good when it outlives us.
class ExternalPrograms {
public:
    // `wake` is called on any thread when a program has left something to do, and should lead to a call of Deliver.
    ExternalPrograms(const Workspace& workspace, BusyBracket& bracket, std::function<void()> wake);
    ~ExternalPrograms();

    // Asks the questions and shows the messages that ended programs have left.
    void Deliver() { mailbox_->Deliver(); }

    // Stores one side, and starts the diff program once the job has both. False when something failed.
    bool LaunchFileDiff(const std::shared_ptr<DiffJob>& job, DiffJob::Side side, const FileReply& reply);
    // On two files or two folders. `temporaries` is let go, on another thread, when the program ends.
    bool LaunchDiff(const Tool& tool, const QString& left, const QString& right, std::shared_ptr<void> temporaries);

    // Stores one input, and starts the merge program once the job has both. When the program has ended, the user is
    // asked whether the merge is done.
    void LaunchMerge(const std::shared_ptr<MergeJob>& job, requests::MergeInput input, const FileReply& reply);

    // With no editor, the desktop chooses.
    void OpenFileInEditor(const QString& path, const QString& editor);
    void ViewFetchedFile(std::shared_ptr<platform::TempFolder> folder, const FileReply& reply, const QString& editor);
    // Removes the copies that were handed to the desktop, whose programs cannot be waited for.
    void DeleteViewerTempFiles() { viewerFolders_.clear(); }

private:
    void RunMergeProgram(const std::shared_ptr<MergeJob>& job);
    // `before` is the working file as the program found it.
    void FinishMerge(MergeJob& job, const QString& copy, const std::optional<platform::FileInfo>& before);
    void Open(const QString& path, const QString& editor, const std::shared_ptr<platform::TempFolder>& folder);
    void OpenAsPlainText(const QStringList& editor, const QString& path);

    const Workspace& workspace_;
    BusyBracket& bracket_;
    std::shared_ptr<Mailbox> mailbox_;
    std::vector<std::shared_ptr<platform::TempFolder>> viewerFolders_;
};

}  // namespace ryx
