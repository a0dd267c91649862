#pragma once

#include <random>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>

#include "tests/kvd/core/mixed_encodings.h"

namespace kvd {

// Two versions of a small picture, with each kind of line end among its bytes. The second changes a few: one line end
// for another, a blank and a letter that the rules for text would take as equal, a null that comes and one that goes,
// and a byte more.
inline std::pair<QByteArray, QByteArray> Pictures() {
    using namespace std::string_literals;
    std::mt19937 random(7);
    QByteArray old = QByteArray::fromStdString("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s);
    while (old.size() < 2000) old += char(random() % 256);
    QByteArray changed = old;
    const struct {
        int at;
        std::string before;
        std::string after;
    } edits[] = {{1700, "\r", "\r\n"}, {1500, "\0"s, "\n"}, {1200, "x", "\0"s},
                 {900, "A", "a"},      {700, " ", "\t"},    {300, "\n", "\r"}};
    for (const auto& [at, before, after] : edits) {
        old.replace(at, 1, QByteArray::fromStdString(before));
        changed.replace(at, 1, QByteArray::fromStdString(after));
    }
    return {old, changed};
}

// Two versions of a binary file, under a list of encodings, that a merge which takes every change from one side must
// save byte for byte as that side.
struct OneSidedMerge {
    const char* encodings;
    QByteArray old;
    QByteArray changed;
};

inline std::vector<OneSidedMerge> OneSidedMerges() {
    const auto bytes = [](const std::string& text) { return QByteArray::fromStdString(text); };
    using namespace std::string_literals;
    return {
        {kAnsiList, bytes("A\nB\0C\n"s), bytes("A\0B\nX\n"s)},
        // UTF-16 read a byte at a time, with lines that end in LF and in CR LF.
        {kAnsiList,
         bytes("\xFF\xFE"
               "a\0\n\0b\0\n\0"s),
         bytes("\xFF\xFE"
               "a\0\r\0\n\0b\0\r\0\n\0"s)},
        {kAnsiList, Pictures().first, Pictures().second},
        // Each pair holds a byte that only the last encoding of the list reads, in one of its files.
        {kAnsiList, bytes("\0\x01"s), bytes("\0\x81"s)},
        {kAnsiList, bytes("\0\x81"s), bytes("\0\x80"s)},
        {kAnsiList, "a\x80\r\n", "a\x81\r\n"},
        {kUnicodeList, "a\x80\r\n", "a\x81\r\n"},
        {kAnsiList, Utf16(u"\uFEFFhello\r\n"), Utf16(u"\uFEFFhello\r\n\u8FD9\r\n")},
        {kUnicodeList, bytes("\0\x01"s), bytes("\0\x81"s)},
        {kUnicodeList, Utf16(u"hello\r\n"), Utf16(u"hello\r\nwörld\r\n")},
        // Bytes that UTF-16 would read as units without a null, but for the missing mark.
        {kUnicodeList, bytes("\x01\xD4\x7F\xD4\xE5\0"s), bytes("\x01\xD4\x7F\xCA\xE5\0"s)},
        {kUnicodeList, Utf16(u"hello\r\n", true), Utf16(u"hello\r\nwörld\r\n", true)},
    };
}

}  // namespace kvd
