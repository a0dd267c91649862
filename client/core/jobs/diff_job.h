#pragma once

#include <array>
#include <memory>

#include "client/core/protocol/replies.h"
#include "client/core/user_interface.h"
#include "platform/temp_folder.h"

namespace ryx {

// The comparison of a fetched version with a local file, or with another fetched version. Its temporary folder goes
// with it.
class DiffJob {
public:
    enum Side { kLeft, kRight };

    // With no local file, both sides are fetched. Null when there is no room for it.
    static std::shared_ptr<DiffJob> Create(const QString& localFile = {});

    DiffJob(std::unique_ptr<platform::TempFolder> folder, const QString& localFile);

    // Tells the user when it fails.
    bool Store(UserInterface& ui, Side side, const FileReply& reply);
    bool IsComplete() const { return !files_[kLeft].isEmpty() && !files_[kRight].isEmpty(); }
    const QString& File(Side side) const { return files_[side]; }

private:
    std::unique_ptr<platform::TempFolder> folder_;
    std::array<QString, 2> files_;
};

}  // namespace ryx
