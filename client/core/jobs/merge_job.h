#pragma once

#include <memory>
#include <optional>

#include "client/core/files/workspace.h"
#include "client/core/protocol/replies.h"
#include "client/core/protocol/requests.h"
#include "platform/temp_folder.h"

namespace ryx {

// The merge of a modified working file with a later version. Its temporary folder goes with it.
class MergeJob {
public:
    // Null, after telling the user, when there is no room for it.
    static std::shared_ptr<MergeJob> Create(Workspace& workspace, const WorkingFile& file, int baselineVersion);

    MergeJob(WorkingFile file, int baselineVersion, std::unique_ptr<platform::TempFolder> folder);

    const WorkingFile& File() const { return file_; }
    platform::TempFolder& Folder() const { return *folder_; }
    int BaselineVersion() const { return baselineVersion_; }
    int LatestVersion() const { return latestVersion_.value(); }
    QString BaselineFile() const;
    QString LatestFile() const;

    // The request for one of its inputs.
    CProtocolMessage Request(requests::MergeInput input) const;
    // Each tells the user when it fails, with `failure` followed by the path.
    static constexpr char kCannotCreate[] = "Unable to create file: ";
    bool StoreBaseline(UserInterface& ui, const FileReply& reply);
    bool StoreLatest(UserInterface& ui, const FileReply& reply, const QString& failure = kCannotCreate);
    bool IsComplete() const { return hasBaseline_ && latestVersion_; }

private:
    WorkingFile file_;
    int baselineVersion_;
    std::unique_ptr<platform::TempFolder> folder_;
    bool hasBaseline_ = false;
    std::optional<int> latestVersion_;
};

// Merges into the working file. What cannot be merged stays as it is and goes on the needs-merge list.
void CompleteAutomaticMerge(Workspace& workspace, MergeJob& job, const FileReply& baseline);
// For an automatic merge whose baseline the server refused.
void AbandonAutomaticMerge(Workspace& workspace, const MergeJob& job);

// From now on the working file counts as the job's latest version, edited. Call it inside the busy bracket.
void RecordMerge(const Workspace& workspace, const MergeJob& job);

}  // namespace ryx
