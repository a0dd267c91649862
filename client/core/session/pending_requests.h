#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "client/core/cache/busy_bracket.h"
#include "client/core/files/completions.h"
#include "client/core/protocol/message.h"

namespace ryx {

// What a request takes along for its replies. When the connection ends first, it goes without a call.
struct RequestContext {
    CacheUse cache = CacheUse::Load;

    // For files that arrive in the working folder, and the fetches that follow a check-out. Without a policy, the
    // settings stand in. `choice` is the one from this file's FetchDecision.
    std::shared_ptr<ModifiedFilePolicy> policy;
    std::optional<ModifiedFileChoice> choice;
    // After an undo: keep the local copy writable, whatever the settings say.
    bool leaveWritable = false;
    // For a check-in or an add: what was read from the local file.
    Fingerprint sent;

    // Takes each arriving file in place of the working folder.
    std::function<void(const FileReply&)> onFile;
    // One of these gets the request's last reply once that has been applied and reported, still inside the bracket.
    std::function<void(const CProtocolMessage& reply)> onSuccess;
    std::function<void(const CProtocolMessage& reply)> onFailure;
};

struct PendingRequest {
    CProtocolMessage request;  // With its body, in case it must be sent again.
    RequestContext context;
    BusyShare busy;
    bool isRetry = false;
};

// The requests of one connection that await replies.
class CPendingRequestList {
public:
    struct Match {
        std::shared_ptr<PendingRequest> pending;  // Null for a reply to no request.
        bool done = false;
    };

    // Returns its Message-ID.
    int AddPendingRequest(PendingRequest pending);
    // The reply that completes a request takes it off the list.
    Match MatchReply(const CProtocolMessage& reply);
    void RemoveAll();

private:
    std::unordered_map<int, std::shared_ptr<PendingRequest>> requests_;
    int counter_ = 0;
};

}  // namespace ryx
