#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "kvd/core/change_codes.h"

namespace kvd {

// What a file looked like when it was compared. A file that still looks so need not be read again: whatever writes
// it moves its change time, which no copy or unpacking sets back.
struct FileStamp {
    std::int64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;
    // Which file it is. Two paths of one file hold the same bytes without being read.
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool IsSameFile(const FileStamp& other) const { return device == other.device && inode == other.inode; }

    bool operator==(const FileStamp&) const = default;
};

// Nothing when the file cannot be reached.
std::optional<FileStamp> StampOf(const std::string& path);

// Identical, Different or Error: by bytes, or with kFolderFilesAsText by lines under the other compare flags. The
// stamps are those of the two files, taken just before; one file on both sides is identical unread.
FolderStatus CompareFiles(const std::string& left, const std::string& right, const std::array<FileStamp, 2>& stamps,
                          std::uint32_t flags);

}  // namespace kvd
