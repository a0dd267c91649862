#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringView>

#include "kvd/core/change_codes.h"

namespace kvd {

inline constexpr const char* kAnsiList = "cp1252,latin1";
inline constexpr const char* kUnicodeList = "utf-8,iso-10646-ucs-2";
inline constexpr std::array kBothLists{kAnsiList, kUnicodeList};

// By the names, since a literal may stand at another address in another file.
inline bool IsAnsiList(const char* encodings) {
    return std::string_view(encodings) == kAnsiList;
}

// These keep a byte-order mark as the character that it is.
inline QByteArray Utf16(QStringView text, bool bigEndian = false) {
    QByteArray result;
    for (const QChar character : text) {
        const char high = char(character.unicode() >> 8), low = char(character.unicode() & 0xFF);
        result.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return result;
}

// Also cp1252, for the characters that the two share.
inline QByteArray Latin1(QStringView text) {
    return text.toLatin1();
}

inline QByteArray Utf8(QStringView text) {
    return text.toUtf8();
}

// Two files of the same text, or nearly, in encodings that differ. The ANSI list takes UTF-16 for binary and UTF-8 for
// cp1252, so only the Unicode list finds the text equal, where it is.
struct MixedPair {
    const char* what;
    QByteArray left;
    QByteArray right;
    std::uint32_t flags;
    bool identicalUnderUnicode;
};

inline std::vector<MixedPair> MixedPairs() {
    constexpr std::uint32_t kText = kAnyLineEnd | kIgnoreWhitespace | kIgnoreCase;
    return {
        {"UTF-16LE beside UTF-8", Utf16(u"\uFEFFGrüße café\r\nzweite Zeile\r\nthird line\r\n"),
         Utf8(u"Grüße café\r\nzweite Zeile\r\nthird line\r\n"), kAnyLineEnd | kIgnoreWhitespace, true},
        {"UTF-8 with its mark beside UTF-8 without", Utf8(u"\uFEFFGrüße\r\nzwei\r\n"), Utf8(u"Grüße\r\nzwei\r\n"),
         kAnyLineEnd, true},
        {"UTF-16BE beside UTF-8 with its mark", Utf16(u"\uFEFFmark\r\n", true), Utf8(u"\uFEFFmark\r\n"), kAnyLineEnd,
         true},
        {"cp1252 beside its UTF-8", Latin1(u"Kaffee und Kuchen\r\ncafé au lait\r\nnaïve end\r\n"),
         Utf8(u"Kaffee und Kuchen\r\ncafé au lait\r\nnaïve end\r\n"), kAnyLineEnd, true},
        {"UTF-16 by the rules for text", Utf16(u"\uFEFFHello  World\r\nsecond line\r\nThird\r\n"),
         Utf16(u"\uFEFFhello world\r\nsecond   line\r\nthird\r\n"), kText, true},
        {"UTF-16 with LF beside CR LF", Utf16(u"\uFEFFa\nb\nc\n"), Utf16(u"\uFEFFa\r\nb\r\nc\r\n"), kAnyLineEnd, true},
        {"UTF-16LE beside UTF-16BE", Utf16(u"\uFEFFone\r\ntwo\r\n"), Utf16(u"\uFEFFone\r\ntwo\r\n", true), kText, true},
        // Of even length, which UTF-16 would have converted.
        {"cp1252 beside UTF-8", Latin1(u"café\r\nab\r\n"), Utf8(u"café\r\nab\r\n"), kAnyLineEnd, true},
        // Without its mark, UTF-16 is 8-bit text with nulls.
        {"UTF-16 without a mark", Utf16(u"a\r\nb\r\n"), Utf16(u"A\r\nb\r\n"), kText, false},
    };
}

// A three-way merge, base in the center, and what each list makes of it.
struct MixedMerge {
    struct Outcome {
        std::uint32_t conflicts;
        QByteArray saved;
    };

    const char* what;
    QByteArray base;
    QByteArray mine;
    QByteArray theirs;
    Outcome ansi;
    Outcome unicode;
};

inline std::vector<MixedMerge> MixedMerges() {
    using namespace Qt::StringLiterals;
    const QByteArray utf8Base = Utf8(u"\uFEFFGrüße café\r\nzweite Zeile\r\nthird line\r\n");
    const QByteArray cp1252Base = Latin1(
        u"Kaffee und Kuchen\r\nline two\r\ncafé au lait\r\nline four!\r\nline five\r\nline six\r\nnaïve end\r\n");
    const auto tenLines = [](QStringView two, QStringView seven, QStringView end) {
        QString text = u"\uFEFF"_s;
        for (int line = 1; line <= 10; ++line) {
            text += line == 2 ? two.toString() : line == 7 ? seven.toString() : QString("line %1").arg(line);
            text += end;
        }
        return Utf16(text);
    };
    const QByteArray evenBase = Latin1(u"café\r\nline 2\r\nline 3\r\nline 4\r\n");
    const QByteArray utf16Base = Utf16(u"\uFEFFTitel\r\nZeile zwei\r\nZeile drei\r\n");
    const QByteArray utf8OfUtf16Base = Utf8(u"Titel\r\nZeile zwei\r\nZeile drei\r\n");
    const QByteArray utf8WithEdit = Utf8(u"Titel\r\nZeile 2 übersetzt\r\nZeile drei\r\n");
    return {
        // A character in one side whose UTF-8 holds a byte that cp1252 lacks.
        {"UTF-8 with a character that cp1252 lacks",
         Utf8(u"Über\r\nGröße\r\nline three\r\nSchluss\r\n"),
         Utf8(u"Über (übersetzt von Tomáš Večeřa)\r\nGröße\r\nline three\r\nSchluss\r\n"),
         Utf8(u"Über\r\nGröße\r\nline 3\r\nSchluss\r\n"),
         {0, Utf8(u"Über (übersetzt von Tomáš Večeřa)\r\nGröße\r\nline 3\r\nSchluss\r\n")},
         {0, Utf8(u"Über (übersetzt von Tomáš Večeřa)\r\nGröße\r\nline 3\r\nSchluss\r\n")}},
        {"UTF-16 base beside two UTF-8 sides",
         utf16Base,
         utf8WithEdit,
         utf8OfUtf16Base,
         {1, utf16Base},
         {0, Utf16(u"\uFEFFTitel\r\nZeile 2 übersetzt\r\nZeile drei\r\n")}},
        {"UTF-16 base and side beside a UTF-8 side",
         utf16Base,
         utf8WithEdit,
         utf16Base,
         // Read a byte at a time, the UTF-16 files are binary, and the merge takes the whole of the side that differs.
         {0, utf8WithEdit},
         {0, Utf16(u"\uFEFFTitel\r\nZeile 2 übersetzt\r\nZeile drei\r\n")}},
        {"UTF-8 base without a mark beside a UTF-16 side",
         utf8OfUtf16Base,
         utf8OfUtf16Base,
         Utf16(u"\uFEFFTitel\r\nZeile zwei\r\nZeile drei\r\nZeile vier\r\n"),
         {0, Utf16(u"\uFEFFTitel\r\nZeile zwei\r\nZeile drei\r\nZeile vier\r\n")},
         {0, Utf8(u"Titel\r\nZeile zwei\r\nZeile drei\r\nZeile vier\r\n")}},
        {"cp1252 base beside a UTF-16 side",
         Latin1(u"Größe\r\nzwei\r\n"),
         Latin1(u"Größe\r\nzwei\r\n"),
         Utf16(u"\uFEFFGröße\r\nzwei\r\ndrei\r\n"),
         {0, Utf16(u"\uFEFFGröße\r\nzwei\r\ndrei\r\n")},
         {0, Latin1(u"Größe\r\nzwei\r\ndrei\r\n")}},
        // Both branches added the same file.
        {"an empty base beside two UTF-16LE sides",
         "",
         Utf16(u"\uFEFFneu\r\n"),
         Utf16(u"\uFEFFneu\r\n"),
         {0, Utf16(u"\uFEFFneu\r\n")},
         {0, Utf16(u"\uFEFFneu\r\n")}},
        {"UTF-8 beside UTF-16LE",
         utf8Base,
         Utf8(u"\uFEFFGrüße café\r\n2. Zeile\r\nthird line\r\n"),
         Utf16(u"\uFEFFGrüße café\r\nzweite Zeile\r\n3rd line\r\n"),
         {1, utf8Base},
         {0, Utf8(u"\uFEFFGrüße café\r\n2. Zeile\r\n3rd line\r\n")}},
        {"cp1252 beside UTF-8",
         cp1252Base,
         Latin1(u"Kaffee und Kuchen\r\nline two\r\ncafé au lait\r\nline four!\r\nline five\r\nGrüße\r\nline six\r\n"
                u"naïve end\r\n"),
         Utf8(u"Kaffee und Kuchen\r\nline 2\r\ncafé au lait\r\nline four!\r\nline five\r\nline six\r\nnaïve end\r\n"),
         {0, Latin1(u"Kaffee und Kuchen\r\nline 2\r\ncafÃ© au lait\r\nline four!\r\nline five\r\nGrüße\r\nline six\r\n"
                    u"naÃ¯ve end\r\n")},
         {0, Latin1(u"Kaffee und Kuchen\r\nline 2\r\ncafé au lait\r\nline four!\r\nline five\r\nGrüße\r\nline six\r\n"
                    u"naïve end\r\n")}},
        {"UTF-16 with LF beside CR LF",
         tenLines(u"line 2", u"line 7", u"\r\n"),
         tenLines(u"line two", u"line 7", u"\r\n"),
         tenLines(u"line 2", u"line seven", u"\n"),
         // Read a byte at a time, lines end at each null, and the changed line ends are hunks apart from the edits.
         {0, tenLines(u"line two", u"line seven", u"\n")},
         {0, tenLines(u"line two", u"line seven", u"\r\n")}},
        {"UTF-16BE beside UTF-16LE",
         Utf16(u"\uFEFFhello\r\n", true),
         Utf16(u"\uFEFFhello\r\n", true),
         Utf16(u"\uFEFFhello\r\nwörld\r\n"),
         {0, Utf16(u"\uFEFFhello\r\nwörld\r\n")},
         {0, Utf16(u"\uFEFFhello\r\nwörld\r\n", true)}},
        {"cp1252 of even length beside UTF-8",
         evenBase,
         Latin1(u"café\r\nline 2\r\nline 3\r\nline four\r\n"),
         Utf8(u"café\r\nline 2\r\nline 3\r\nline 4\r\n"),
         {0, Latin1(u"cafÃ©\r\nline 2\r\nline 3\r\nline four\r\n")},
         {0, Latin1(u"café\r\nline 2\r\nline 3\r\nline four\r\n")}},
    };
}

}  // namespace kvd
