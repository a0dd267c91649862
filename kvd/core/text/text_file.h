#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "kvd/core/text/encoding.h"

namespace kvd {

struct TextFile {
    KVD_WBUF text;
    Encoding encoding;
    // Such a file is binary, or UTF-16 or the like: what looks like its line ends may be content, in any encoding.
    bool holdsNull = false;
};

// Reads the files of one comparison and decodes them all in the first encoding of the trial list that reads each of
// them whole. Throws a Failure that names the file.
std::vector<TextFile> ReadTextFiles(std::span<const std::string_view> paths);

}  // namespace kvd
