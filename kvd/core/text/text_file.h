#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "kvd/core/text/encoding.h"

namespace kvd {

struct TextFile {
    KVD_WBUF text;
    Encoding encoding;
    // Whether it holds a null byte and was not read as UTF-16 through its byte-order mark. In such a file what looks
    // like a line end may be content.
    bool binary = false;
};

// Reads the files of one comparison, each in the first encoding of the trial list that converts it whole, except that
// the files which an 8-bit encoding takes share the first 8-bit encoding that takes them all. A byte-order mark is
// left out of the text. An empty file takes the encoding that the others share, or else the first that holds their
// text. Where any of them is binary, they are all read again in the first encoding that converts every one of them, so
// that a line taken from one saves into another as its bytes were, mark and all. Throws a Failure that names the file.
std::vector<TextFile> ReadTextFiles(std::span<const std::string_view> paths);

}  // namespace kvd
