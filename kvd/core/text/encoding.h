#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>

namespace kvd {

// The UTF-16 text of one file. Its units never move, so lines can point at them.
struct KVD_WBUF {
    std::unique_ptr<char16_t[]> data;
    std::size_t length = 0;

    std::u16string_view View() const { return {data.get(), length}; }
};

struct Encoding {
    std::string name;        // As the trial list has it.
    std::string systemName;  // What the converter knows it by, the byte order settled.
    bool utf16 = false;      // UTF-16, which takes only a file that begins with its byte-order mark.
    // Whether a save begins with a byte-order mark: the file had one, or is UTF-16. The mark belongs to the file, not
    // to its text, which leaves it out.
    bool mark = false;
};

inline constexpr char16_t kByteOrderMark = u'\uFEFF';

// The texts of some files, all read in one encoding.
struct Decoded {
    int status = 0;          // Or kUndecodable, kIncompleteText or kUnknownEncoding.
    std::size_t failed = 0;  // The file that the last encoding tried could not read.
    Encoding encoding;       // The one that read them all, or the last one tried.
    std::vector<KVD_WBUF> texts;
};

// Tries each encoding in turn until one converts every byte of every file. An unknown one ends the search.
Decoded Decode(std::span<const std::string_view> files, std::span<const std::string> encodings);

// Whether a byte alone can be the start of a longer character, as in UTF-8 and UTF-16: such an encoding tells itself
// from 8-bit text by its sequences. Nothing for an encoding that the converter does not know.
std::optional<bool> IsMultiByte(const std::string& encoding);

// Takes a byte-order mark off a text that was read through it, and remembers it in the encoding.
void TakeMark(KVD_WBUF& text, Encoding& encoding, std::string_view bytes);

// Nothing when the encoding lacks a character.
std::optional<QByteArray> Encode(const Encoding& encoding, std::u16string_view text);

}  // namespace kvd
