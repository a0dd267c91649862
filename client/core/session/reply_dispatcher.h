#pragma once

#include "client/core/session/session.h"

namespace ryx {

// Handles one reply to one request: applies it to the records and the working files, tells the user, sends what must
// follow from it, and hands it to the request's continuation.
class ReplyDispatcher {
public:
    ReplyDispatcher(Session& session, const CProtocolMessage& reply, PendingRequest& pending);

    // `done` when the request expects no further reply.
    void DispatchReply(bool done);

private:
    // With SentAgain, the request goes on, and its continuation waits for the last reply to that.
    enum class Outcome { Succeeded, Failed, SentAgain };

    Outcome Apply();
    Outcome OnProjectTree();
    void OnFileList();
    void OnSuccess();
    Outcome OnRefusal();
    Outcome OnBugLoginNeeded();

    // Replies about one file.
    Outcome OnFileReply();
    Outcome OnFileContents(const FileReply& file);
    void OnShared(const FileReply& file);
    void OnCheckedOut(const WorkingFile& file, const FileReply& reply);
    Outcome OnCannotMerge(const WorkingFile& file, const FileReply& reply);
    void OnPinned();

    void RefetchFile(const WorkingFile& file, const QString& cookie = {});
    void FetchBaseline(const std::shared_ptr<MergeJob>& merge);
    bool LeavesWritable() const;
    void Say(const QString& line) const { session_.User().AddStatusLine(line); }

    Session& session_;
    Workspace& workspace_;
    const CProtocolMessage& reply_;
    const CProtocolMessage& request_;
    RequestContext& context_;
    const QString cookie_;
    const bool isRetry_;
};

}  // namespace ryx
