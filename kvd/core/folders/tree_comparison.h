#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kvd/core/change_codes.h"
#include "kvd/core/folders/file_pair.h"
#include "kvd/core/folders/listing.h"

namespace kvd {

// A left path and a right one.
using PathPair = std::array<std::string, 2>;

struct FolderEntry {
    PathPair names;
    FolderStatus status = FolderStatus::Error;
};

// The file pairs that a comparison has read, by their names.
struct KnownPair {
    FolderStatus status;
    std::array<FileStamp, 2> stamps;
};
using KnownPairs = std::map<PathPair, KnownPair>;

// Every entry of two trees, depth first. Throws a Failure when either root cannot be read. A pair of files that are
// as they were when `known` was made keeps its status unread, and `known` becomes what this comparison found.
std::vector<FolderEntry> CompareTrees(const PathPair& roots, const FolderFilter& filter, std::uint32_t flags,
                                      KnownPairs& known);

}  // namespace kvd
