#pragma once

#include <deque>
#include <optional>

#include "client/core/protocol/message.h"
#include "client/core/session/session_user.h"

namespace ryx {

// Tells the user only when the shown percentage changes.
class ProgressMeter {
public:
    explicit ProgressMeter(SessionUser& user) : user_(user) {}

    // Nothing clears it.
    void SetProgress(std::optional<double> fraction);

private:
    SessionUser& user_;
    std::optional<int> shown_;
};

// Follows the bytes that leave the send queue, and names each file as its turn comes.
class CUploadProgress {
public:
    CUploadProgress(UserInterface& ui, ProgressMeter& meter) : ui_(ui), meter_(meter) {}

    void Queue(qint64 bytes) { queued_ += bytes; }
    void Queue(qint64 bytes, const CProtocolMessage& request);
    void Advance(qint64 bytes);

private:
    struct Upload {
        qint64 start;
        qint64 end;
        QString announcement;  // Empty once it has been made.
    };

    UserInterface& ui_;
    ProgressMeter& meter_;
    std::deque<Upload> uploads_;
    qint64 queued_ = 0;
    qint64 sent_ = 0;
};

}  // namespace ryx
