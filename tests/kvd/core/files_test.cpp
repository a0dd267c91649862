#include <gmock/gmock.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include <QFile>

#include "tests/kvd/core/diff.h"
#include "tests/kvd/core/one_sided_merges.h"
#include "tests/kvd/core/translations.h"

namespace kvd {
namespace {

using namespace std::string_literals;
using test::Contents;
using test::HomePath;

constexpr const char* kCannotWrite = "20014 Cannot write file";

class DiffFiles : public testing::Test {
    void SetUp() override { Ok(kvdcore_initialize()); }
    void TearDown() override { Ok(kvdcore_terminate()); }
};

QByteArray Bytes(const std::string& bytes) {
    return QByteArray::fromStdString(bytes);
}

std::string Load(const QString& path) {
    auto* handle = reinterpret_cast<KVD_KVD*>(1);
    const std::string outcome = Outcome(kvd_kvd_create2(&handle, "/dev/null", path.toUtf8(), kAnyLineEnd, 0));
    EXPECT_EQ(handle, nullptr);
    return QString::fromStdString(outcome).replace(path, "PATH").toStdString();
}

TEST_F(DiffFiles, LoadsAndSavesInTheEncodingThatFits) {
    const struct {
        const char* encodings;
        std::string bytes;
        const char* text;
        std::optional<std::string> saved;
        std::uint32_t flags = kAnyLineEnd;
    } cases[] = {
        {"cp1252", "\x80\xE9\r\n", "€é\r\n"},
        {"cp1252", "\x80\x81\r\n", "\u0080\u0081\r\n"},
        // Bytes that ASCII reads otherwise.
        {"cp037", "K@", ". \r\n", "K@\r%"},
        {nullptr,
         "\xEF\xBB\xBF"
         "a😀\r\n",
         "a😀\r\n"},
        {"",
         "\xFF\xFE"
         "a\0\x3D\xD8\0\xDE\r\0\n\0"s,
         "a😀\r\n"},
        {"utf-8, iso-10646-ucs-2", "\xFE\xFF\0a\0\r\0\n"s, "a\r\n"},
        {"UTF-16", "\xFE\xFF\0a\0\r\0\n"s, "a\r\n"},
        // A second mark is a character of the text.
        {nullptr, "\xEF\xBB\xBF\xEF\xBB\xBF\r\n", "\uFEFF\r\n"},
        // Neither whole UTF-8 nor whole UTF-16.
        {nullptr, "\xE9\r\n", "é\r\n"},
        {nullptr, "\xD8\xD8\r\n", "ØØ\r\n"},
        {nullptr, "", ""},
        {nullptr, "a\nb\rc\r\n\nd", "a\r\nb\r\nc\r\n\r\nd\r\n", "a\r\nb\r\nc\r\n\r\nd\r\n"},
        {nullptr, "a\nb\r\n", "a\nb\r\n", std::nullopt, 0},
        {nullptr, "a\u2028b\u2029c\n", "a\r\nb\r\nc\r\n", "a\u2028b\u2029c\r\n"},
        // Nulls mean that line ends are content too.
        {"cp1252", "a\0\n\0b"s, "a\r\n\r\n\r\nb\r\n"},
    };
    for (const auto& [encodings, bytes, text, saved, flags] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        Ok(kvdcore_set_encodings(encodings));
        const Diff diff = Diff::Of({QByteArray::fromStdString(bytes), ""}, flags);
        EXPECT_EQ(diff.Text(0), text);
        Ok(kvdcore_set_encodings("utf-32"));
        Ok(kvd_kvd_save(diff, 0, HomePath("saved").toUtf8()));
        EXPECT_EQ(Contents(HomePath("saved")).toStdString(), saved.value_or(bytes));
    }
}

// Text compares by its characters, so a file that UTF-8 or UTF-16 takes is read in its own encoding. The bytes of 8-bit
// files tell nothing of their encoding, so they all share the first 8-bit one that fits them all. Binary files compare
// by their bytes, so all the files beside one are read in the first encoding that fits them all, marks and all.
TEST_F(DiffFiles, UnicodeFilesKeepTheirEncodingWhere8BitOnesAndTheFilesBesideABinaryOneShareOne) {
    const struct {
        const char* encodings;
        QByteArrayList files;
        std::vector<std::string> texts;
    } cases[] = {
        {"cp1252", {"\x80", "\x80\xE9"}, {"€\r\n", "€é\r\n"}},
        {"cp1252", {"\x80", "", "\x81"}, {"\u0080\r\n", "", "\u0081\r\n"}},
        // UTF-8 of "Ä" beside UTF-8 of "č", whose second byte cp1252 lacks.
        {"cp1252", {"\xC3\x84", "\xC4\x8D"}, {"Ã\u0084\r\n", "Ä\u008D\r\n"}},
        {nullptr, {"\xC3\xA9", "\xE9", "\x80"}, {"é\r\n", "é\r\n", "\u0080\r\n"}},
        // Of even length, which UTF-16 would read but for the missing mark.
        {nullptr, {"caf\xE9", Bytes("\xFF\xFE\xE9\0"s)}, {"café\r\n", "é\r\n"}},
        {nullptr, {"\xEF\xBB\xBF\xC3\xA9", Bytes("\xFE\xFF\0\xE9"s)}, {"é\r\n", "é\r\n"}},
        {"cp1252", {Bytes("\x80\0"s), "\x81", "\x80"}, {"\u0080\r\n", "\u0081\r\n", "\u0080\r\n"}},
        {nullptr, {"\xC3\xA9", Bytes("\xE9\0"s)}, {"Ã©\r\n", "é\r\n"}},
        {nullptr, {Bytes("\xEF\xBB\xBF\0"s), Bytes("\0"s)}, {"\uFEFF\r\n", "\r\n"}},
        // A null character in UTF-16 read through its mark.
        {nullptr, {Bytes("\xFF\xFE\0\0"s), Bytes("\xFF\xFE\0\0"s)}, {"\r\n", "\r\n"}},
        {"iso-10646-ucs-2",
         {Bytes("\xFF\xFE"
                "a\0"s),
          Bytes("a\0"s)},
         {"ÿþa\r\n", "a\r\n"}},
    };
    for (const auto& [encodings, files, texts] : cases) {
        SCOPED_TRACE(testing::PrintToString(files.join('|').toStdString()));
        Ok(kvdcore_set_encodings(encodings));
        const Diff diff = Diff::Of(files);
        for (std::size_t document = 0; document < texts.size(); ++document) {
            EXPECT_EQ(diff.Text(document).toStdString(), texts[document]);
        }
    }
}

TEST_F(DiffFiles, TextInMixedEncodingsComparesByItsCharacters) {
    for (const char* encodings : kBothLists) {
        Ok(kvdcore_set_encodings(encodings));
        for (const auto& [what, left, right, flags, identicalUnderUnicode] : MixedPairs()) {
            SCOPED_TRACE(std::string(what) + " under " + encodings);
            const Diff diff = Diff::Of({left, right}, flags);
            const bool identical = diff.BlockCount() == 1 && (diff.GetBlock(0, 0).code & kInBlock) == 0;
            EXPECT_EQ(identical, identicalUnderUnicode && !IsAnsiList(encodings));
        }
    }
}

// Each side's edits reach the center, which keeps its encoding and saves its lines with CR LF.
TEST_F(DiffFiles, TextInMixedEncodingsMergesByItsCharacters) {
    for (const char* encodings : kBothLists) {
        Ok(kvdcore_set_encodings(encodings));
        for (const auto& [what, base, mine, theirs, ansi, unicode] : MixedMerges()) {
            SCOPED_TRACE(std::string(what) + " under " + encodings);
            const MixedMerge::Outcome& outcome = IsAnsiList(encodings) ? ansi : unicode;
            const Diff diff = Diff::Of({base, mine, theirs}, kAnyLineEnd | kIgnoreWhitespace | kInlineChanges);
            std::uint32_t counters[kMergeCounters] = {};
            Ok(kvd_kvd_auto_merge(diff, counters));
            EXPECT_EQ(counters[kMergeConflicts], outcome.conflicts);
            Ok(kvd_kvd_save(diff, 0, Diff::Path(0).toUtf8()));
            EXPECT_EQ(Contents(Diff::Path(0)).toStdString(), outcome.saved.toStdString());
        }
    }
}

// Under either list, and again with one side in an encoding that Unicode files may have, or in cp1252 where it holds
// the text and the list has it.
TEST_F(DiffFiles, TranslationsMergeAsTheirEditsSay) {
    for (const TranslationMerge& merge : TranslationMerges()) {
        const auto [base, mine, theirs, merged] = merge.Texts();
        struct Variant {
            const char* what;
            const char* encodings;
            QByteArray mine;
            QByteArray theirs;
        };
        std::vector<Variant> variants = {
            {"UTF-8", kAnsiList, Utf8(mine), Utf8(theirs)},
            {"UTF-8", kUnicodeList, Utf8(mine), Utf8(theirs)},
            {"mine in UTF-16LE", kUnicodeList, Utf16(u'\uFEFF' + mine), Utf8(theirs)},
            {"theirs in UTF-16BE", kUnicodeList, Utf8(mine), Utf16(u'\uFEFF' + theirs, true)},
        };
        if (const auto inCp1252 = Cp1252(theirs)) {
            variants.push_back({"theirs in cp1252", "utf-8,iso-10646-ucs-2,cp1252", Utf8(mine), *inCp1252});
        }
        for (const auto& [what, encodings, mineBytes, theirsBytes] : variants) {
            SCOPED_TRACE(std::string(merge.language) + ", " + what + " under " + encodings);
            Ok(kvdcore_set_encodings(encodings));
            const Diff diff = Diff::Of({Utf8(base), mineBytes, theirsBytes}, kAnyLineEnd | kInlineChanges);
            std::uint32_t counters[kMergeCounters] = {};
            Ok(kvd_kvd_auto_merge(diff, counters));
            EXPECT_EQ(counters[kMergeConflicts], 0U);
            Ok(kvd_kvd_save(diff, 0, Diff::Path(0).toUtf8()));
            EXPECT_EQ(Contents(Diff::Path(0)).toStdString(), Utf8(merged).toStdString());
        }
    }
}

TEST_F(DiffFiles, AnUnterminatedLineNeverJoinsTheNextAndAnEmptyFileTakesLines) {
    const Diff diff = Diff::Of({"", "é", QByteArray("a\0b", 3)});
    Ok(kvd_kvd_insert_change(diff, 1, 0, diff.BlockId(0), kAfter));
    Ok(kvd_kvd_insert_change(diff, 1, 2, diff.BlockId(0), kAfter));
    for (const int document : {0, 2}) Ok(kvd_kvd_save(diff, document, Diff::Path(document).toUtf8()));
    // One file holds a null, so every line keeps its own line end.
    EXPECT_EQ(Contents(Diff::Path(0)), "é");
    EXPECT_EQ(Contents(Diff::Path(2)).toStdString(), "a\0b\r\né"s);
}

// Where the files beside it differ in encoding, an empty file takes the first encoding of the list that can hold the
// text of them all.
TEST_F(DiffFiles, AnEmptyFileBesideFilesOfTwoEncodingsTakesOneThatHoldsThemBoth) {
    Ok(kvdcore_set_encodings("cp1252,utf-8"));
    const Diff diff = Diff::Of({"", Utf8(u"Večeřa\r\n"), Latin1(u"Größe\r\n")});
    Ok(kvd_kvd_insert_change(diff, 1, 0, diff.BlockId(0), kAfter));
    Ok(kvd_kvd_save(diff, 0, Diff::Path(0).toUtf8()));
    EXPECT_EQ(Contents(Diff::Path(0)), Utf8(u"Večeřa\r\n"));
}

// Such bytes are binary, or were read in the wrong encoding: their lines are equal only where every unit and the line
// end are, whatever the rules for text say.
TEST_F(DiffFiles, LinesOfAFileWithANullAreEqualOnlyByteForByte) {
    constexpr std::uint32_t kText = kAnyLineEnd | kIgnoreWhitespace | kIgnoreCase;
    const struct {
        std::string left;
        std::string right;
        std::uint32_t flags;
        bool identical;
    } cases[] = {
        {"A\nB\0C\n"s, "A\0B\nC\n"s, kAnyLineEnd, false},
        {"a\0b\n"s, "a\0b\r\n"s, kText, false},
        {"a\0b\n"s, "a\0b"s, kAnyLineEnd, false},
        {"a\0b c\n"s, "a\0b\tc\n"s, kText, false},
        {"a\0b\n"s, "a\0B\n"s, kText, false},
        {"a\0b\r\n"s, "a\0b\r\n"s, kText, true},
        // Text keeps its rules.
        {"a\nb\r\nc", "a\r\nb\nc\r\n", kAnyLineEnd, true},
        {"a b\n", "A\tb \r\n", kText, true},
    };
    for (const auto& [left, right, flags, identical] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::pair(left, right)));
        const Diff diff = Diff::Of({QByteArray::fromStdString(left), QByteArray::fromStdString(right)}, flags);
        EXPECT_EQ(diff.BlockCount() == 1 && (diff.GetBlock(0, 0).code & kInBlock) == 0, identical);
    }
}

// Beside a binary file, the files of a comparison are read in one encoding and lines are equal only byte for byte. So
// taking every change from one side saves that side as it was, under either list.
TEST_F(DiffFiles, AMergeThatTakesEveryChangeFromOneSideSavesThatSideByteForByte) {
    for (const auto& [encodings, one, other] : OneSidedMerges()) {
        Ok(kvdcore_set_encodings(encodings));
        for (const auto& [old, changed] : {std::pair(one, other), std::pair(other, one)}) {
            for (const std::uint32_t flags :
                 {kAnyLineEnd | kInlineChanges, kAnyLineEnd | kIgnoreWhitespace | kIgnoreCase}) {
                for (const int side : {1, 2}) {
                    SCOPED_TRACE(testing::PrintToString(changed.left(20).toStdString()) + " on side " +
                                 std::to_string(side) + " with flags " + std::to_string(flags) + " under " + encodings);
                    const Diff diff = Diff::Of({old, side == 1 ? changed : old, side == 2 ? changed : old}, flags);
                    Ok(kvd_kvd_auto_merge(diff, nullptr));
                    Ok(kvd_kvd_save(diff, 0, Diff::Path(0).toUtf8()));
                    EXPECT_TRUE(Contents(Diff::Path(0)) == changed);
                }
            }
        }
    }
}

TEST_F(DiffFiles, AFailedSaveLeavesTheTargetAndTheModifiedState) {
    Ok(kvdcore_set_encodings("utf-8,cp1252"));
    const Diff diff = Diff::Of({"ж\r\n", "\xE9\r\n"});
    const auto expectFailure = [&](int document, const QString& path) {
        const QByteArray before = Contents(path);
        EXPECT_EQ(Outcome(kvd_kvd_save(diff, document, path.toUtf8())), kCannotWrite);
        EXPECT_EQ(Contents(path), before);
        EXPECT_TRUE(diff.IsModified(document));
    };
    // A character that the file's encoding lacks.
    Ok(kvd_kvd_insert_change(diff, 0, 1, diff.BlockId(0), kAfter));
    expectFailure(1, Diff::Path(1));

    Ok(kvd_kvd_insert_change(diff, 1, 0, diff.BlockId(0), kAfter));
    expectFailure(0, HomePath("no folder/file"));
    {
        const test::FullDisk full(2);
        expectFailure(0, Diff::Path(0));
    }
    QFile::setPermissions(Diff::Path(0), QFile::ReadOwner);
    expectFailure(0, Diff::Path(0));
}

// The error's child says why, where the reason is the encoding.
TEST_F(DiffFiles, AFailedSaveNamesTheEncodingAndTheFirstCharacterThatItLacks) {
    const struct {
        const char* encodings;
        QByteArray source;
        std::string cause;
    } cases[] = {
        {kUnicodeList, Utf8(u"Über\r\nVečeřa\r\n"),
         "The encoding 'latin1' has no character for 'č' (U+010D) on line 2."},
        {"utf-8,cp1252", Utf8(u"a\r\nb\r\nc\u200Bd\r\n€\r\n"),
         "The encoding 'cp1252' has no character for (U+200B) on line 3."},
        {"utf-8,cp1252", Utf8(u"a😀\r\n"), "The encoding 'cp1252' has no character for '😀' (U+1F600) on line 1."},
    };
    for (const auto& [encodings, source, cause] : cases) {
        SCOPED_TRACE(cause);
        Ok(kvdcore_set_encodings(encodings));
        const Diff diff = Diff::Of({"\xE9\r\n", source});
        Ok(kvd_kvd_replace_change(diff, 1, 0, diff.BlockId(0)));
        const Error error(kvd_kvd_save(diff, 0, Diff::Path(0).toUtf8()));
        ASSERT_TRUE(error && error->child);
        EXPECT_EQ(error->message, std::string("Cannot write file"));
        EXPECT_EQ(error->child->message, cause);
        EXPECT_EQ(Contents(Diff::Path(0)), "\xE9\r\n");
    }
}

TEST_F(DiffFiles, LongPathsAreKeptWhole) {
    const QString path = test::WriteFile(HomePath((QString(200, 'd') + '/').repeated(3) + "file"), "a");
    const Diff diff({path, path}, kAnyLineEnd);
    Ok(kvd_kvd_save(diff, 0, path.toUtf8()));
    EXPECT_EQ(Contents(path), "a\r\n");
}

TEST_F(DiffFiles, ANameThatIsNoTextIsSavedUnderItself) {
    const std::string path = HomePath().toStdString() + "/caf\xE9";
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_TRUE(file);
    std::fputs("a\n", file);
    std::fclose(file);
    KVD_KVD* handle = nullptr;
    Ok(kvd_kvd_create2(&handle, path.c_str(), path.c_str(), kAnyLineEnd, 0));
    Ok(kvd_kvd_save(handle, 0, path.c_str()));
    Ok(kvd_kvd_destroy(handle));
    std::array<char, 8> saved{};
    file = std::fopen(path.c_str(), "r");
    ASSERT_TRUE(file);
    EXPECT_EQ(std::fread(saved.data(), 1, saved.size(), file), 3U);
    std::fclose(file);
    EXPECT_STREQ(saved.data(), "a\r\n");
    EXPECT_FALSE(QFile::exists(HomePath("caf\uFFFD")));
    // Nor can the sandbox's own clean-up reach it.
    std::remove(path.c_str());
}

TEST_F(DiffFiles, AFailedLoadSaysWhy) {
    EXPECT_EQ(Load(HomePath("missing")), "2 svn_io_file_open: can't open `PATH'");
    EXPECT_EQ(Load(HomePath()), "21 Failed to mmap file 'PATH'.");
    ASSERT_EQ(mkfifo(HomePath("pipe").toUtf8(), 0600), 0);
    EXPECT_EQ(Load(HomePath("pipe")), "19 Failed to mmap file 'PATH'.");

    const QString path = test::WriteFile(HomePath("file"), "\xFF");
    Ok(kvdcore_set_encodings("utf-8 no-such-encoding"));
    EXPECT_EQ(Load(path), "70015 Could not load character encoding module 'no-such-encoding'.");
    // A list that is too long is cut between two names, and keeps the "latin1" that the engine adds.
    for (const QByteArray& tail : {QByteArray("no-such-encoding"), QByteArray()}) {
        Ok(kvdcore_set_encodings(QByteArray("utf-8,").repeated(200) + tail));
        EXPECT_EQ(Diff({path, path}, kAnyLineEnd).Text(0), "ÿ\r\n");
    }

    QFile::setPermissions(path, {});
    const test::Unprivileged unprivileged;
    EXPECT_EQ(Load(path), "13 svn_io_file_open: can't open `PATH'");
}

}  // namespace
}  // namespace kvd
