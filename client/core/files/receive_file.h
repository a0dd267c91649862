#pragma once

#include <memory>
#include <optional>

#include "client/core/files/modified_files.h"
#include "client/core/jobs/merge_job.h"
#include "client/core/protocol/replies.h"

namespace ryx {

struct ReceiveRules {
    // What was decided for this very file before it was asked for. Without it, a modified copy is up to the policy.
    std::optional<ModifiedFileChoice> choice;
    // Otherwise a file that is not checked out here is made read-only.
    bool leaveWritable = false;
    // False when a given version or label was asked for.
    bool isLatest = true;
    // The local copy's name where whoever asked has spelt it. Otherwise the copy is spelt as the record is.
    QString localName = {};
};

struct ReceiveResult {
    enum class Outcome {
        Written,
        Kept,  // The modified copy stays as it is.
        Merging,
        Failed,  // The user has been told, and the local copy is as it was.
    };

    Outcome outcome;
    // While merging: fetch its baseline, and hand that to CompleteAutomaticMerge.
    std::shared_ptr<MergeJob> merge;
};

// The one way in which a file from the server reaches a working folder. A modified copy, or one of unknown origin, is
// replaced only when the user has chosen to overwrite it.
ReceiveResult ReceiveFile(Workspace& workspace, const FileReply& reply, const QString& folder,
                          const ReceiveRules& rules, ModifiedFilePolicy& policy);

}  // namespace ryx
