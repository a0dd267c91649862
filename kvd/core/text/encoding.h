#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
};

struct Decoded {
    int status = 0;  // Or kUndecodable, kIncompleteText or kUnknownEncoding.
    KVD_WBUF text;
    Encoding encoding;  // The last one tried.
};

// Tries each encoding of the trial list until one converts every byte. An unknown one ends the search.
Decoded Decode(std::string_view bytes);

// Nothing when the encoding lacks a character.
std::optional<QByteArray> Encode(const Encoding& encoding, std::u16string_view text);

}  // namespace kvd
