#pragma once

#include <cstdint>
#include <string>

#include "kvd/core/change_codes.h"

namespace kvd {

// Identical, Different or Error: by bytes, or with kFolderFilesAsText by lines under the other compare flags.
FolderStatus CompareFiles(const std::string& left, const std::string& right, std::uint32_t flags);

}  // namespace kvd
