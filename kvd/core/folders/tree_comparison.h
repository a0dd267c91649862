#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kvd/core/change_codes.h"
#include "kvd/core/folders/listing.h"

namespace kvd {

// A left path and a right one.
using PathPair = std::array<std::string, 2>;

struct FolderEntry {
    PathPair names;
    FolderStatus status = FolderStatus::Error;
};

// Every entry of two trees, depth first. Throws a Failure when either root cannot be read.
std::vector<FolderEntry> CompareTrees(const PathPair& roots, const FolderFilter& filter, std::uint32_t flags);

}  // namespace kvd
