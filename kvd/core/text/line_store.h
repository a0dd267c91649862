#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "kvd/core/text/encoding.h"

namespace kvd {

inline constexpr std::u16string_view kCrLf = u"\r\n";

// The number of a line in the store.
using LineRef = std::uint32_t;

// Every line that a diff object has loaded. Edits only ever move whole lines, so nothing here changes after loading,
// and a document, like an entry of the history, is just a list of numbers.
class LineStore {
public:
    // Cuts a text into lines by the compare flags, and keeps it. `binary` tells whether the file that it was read from
    // is binary.
    std::vector<LineRef> Add(KVD_WBUF text, bool binary, std::uint32_t flags);

    std::size_t Size() const { return lines_.size(); }
    std::u16string_view Text(LineRef line) const { return {lines_[line].text, lines_[line].length}; }
    // Empty for a last line that had none.
    std::u16string_view Terminator(LineRef line) const {
        return {lines_[line].text + lines_[line].length, lines_[line].terminatorLength};
    }
    // The text and its line end, which lie side by side.
    std::u16string_view Whole(LineRef line) const {
        return {lines_[line].text, lines_[line].length + lines_[line].terminatorLength};
    }
    // Whether any text came from a binary file, whose line ends may be content.
    bool HoldsBinary() const { return holdsBinary_; }

private:
    struct Line {
        const char16_t* text;
        std::uint32_t length;
        std::uint32_t terminatorLength;
    };

    std::vector<KVD_WBUF> texts_;
    std::vector<Line> lines_;
    bool holdsBinary_ = false;
};

}  // namespace kvd
