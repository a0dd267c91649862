#include "client/core/session/transfer_progress.h"

#include <algorithm>

namespace ryx {

void ProgressMeter::SetProgress(std::optional<double> fraction) {
    const auto percent =
        fraction ? std::optional(static_cast<int>(std::clamp(*fraction, 0.0, 1.0) * 100)) : std::nullopt;
    if (std::exchange(shown_, percent) != percent) user_.SetProgress(percent);
}

void CUploadProgress::Queue(qint64 bytes, const CProtocolMessage& request) {
    if (request.code == Code::CheckIn || request.code == Code::AddFile) {
        const char* verb = request.code == Code::CheckIn ? "Checking in file: " : "Adding file: ";
        uploads_.push_back({queued_, queued_ + bytes, verb + request.Path()});
    }
    Queue(bytes);
}

void CUploadProgress::Advance(qint64 bytes) {
    sent_ += bytes;
    while (!uploads_.empty() && sent_ > uploads_.front().start) {
        Upload& upload = uploads_.front();
        if (!upload.announcement.isEmpty()) ui_.AddStatusLine(std::exchange(upload.announcement, {}));
        meter_.SetProgress(static_cast<double>(sent_ - upload.start) / static_cast<double>(upload.end - upload.start));
        if (sent_ < upload.end) break;
        uploads_.pop_front();
    }
}

}  // namespace ryx
