#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThread>

#include "platform/file_names.h"
#include "platform/files.h"
#include "tests/kvd/core/diff.h"
#include "tests/kvd/core/mixed_encodings.h"

namespace kvd {
namespace {

using test::HomePath;
using testing::ElementsAre;
using testing::IsEmpty;

class DiffFolders : public testing::Test {
protected:
    ~DiffFolders() override {
        Outcome(kvd_folderdiff_destroy(handle_));
        // Qt cannot remove what it cannot name.
        for (const QString& path : named_) std::ignore = platform::RemoveFile(path);
    }

    static void Write(const QStringList& paths, const QByteArray& contents = "text") {
        for (const QString& path : paths) test::WriteFile(HomePath(path), contents);
    }

    // Names that need not be UTF-8, in folders that exist.
    void WriteNamed(const QList<QByteArray>& names, const QByteArray& contents) {
        for (const QByteArray& name : names) {
            named_ << platform::DecodePath(HomePath().toUtf8() + '/' + name);
            ASSERT_TRUE(platform::ReplaceFile(named_.back(), contents));
        }
    }

    static void SetTimes(const QStringList& paths, const QDateTime& time) {
        for (const QString& path : paths) {
            QFile file(HomePath(path));
            ASSERT_TRUE(file.open(QFile::ReadWrite));
            ASSERT_TRUE(file.setFileTime(time, QFile::FileModificationTime));
        }
    }

    std::string Create(const char* suffixes = nullptr, const char* directories = nullptr, std::uint32_t flags = 0) {
        return Outcome(kvd_folderdiff_create(&handle_, HomePath("l").toUtf8(), HomePath("r/").toUtf8(), suffixes,
                                             directories, flags));
    }

    std::vector<std::string> Entries() const {
        std::uint32_t count = 0;
        Ok(kvd_folderdiff_get_count(handle_, &count));
        std::vector<std::string> entries;
        for (std::uint32_t index = 0; index < count; ++index) {
            const char* left = nullptr;
            const char* right = nullptr;
            FolderStatus status{};
            Ok(kvd_folderdiff_get_entry(handle_, index, &left, &right, &status));
            entries.push_back(left + ("|" + std::to_string(int(status)) + "|") + right);
        }
        return entries;
    }

    KVD_FOLDERDIFF* handle_ = nullptr;
    QStringList named_;
};

TEST_F(DiffFolders, ClassifiesEveryEntryDepthFirst) {
    Write({"l/a", "r/a", "l/B/in/x", "r/b/in/x", "l/c", "l/d", "l/e/x", "r/f", "l/g", "r/g/x"});
    Write({"r/c"}, "tent");
    Write({"r/d"}, "longer");
    Write({"l/h", "r/h"}, "");
    Write({"l/i", "r/i", "l/j"}, QByteArray(200'000, '-') + "1");
    Write({"r/j"}, QByteArray(200'000, '-') + "2");
    // Sizes that are equal in 32 bits.
    Write({"l/k", "r/k"});
    ASSERT_TRUE(QFile::resize(HomePath("r/k"), (1LL << 32) + 4));
    mkfifo(HomePath("l/pipe").toUtf8(), 0600);
    QFile::link("nowhere", HomePath("r/dangling"));

    ASSERT_EQ(Create(), "");
    EXPECT_THAT(Entries(), ElementsAre("a|0|a", "B/|5|b/", "B/in/|5|b/in/", "B/in/x|0|b/in/x", "c|1|c", "d|1|d",
                                       "e/|3|", "|2|f", "g|4|g/", "h|0|h", "i|0|i", "j|1|j", "k|1|k"));
}

TEST_F(DiffFolders, NamesThatDifferOnlyInCaseAllAppear) {
    Write({"l/AB", "l/ab", "l/aB", "r/ab", "r/Ab", "l/é", "r/É", "l/x", "r/X", "r/x"});
    ASSERT_EQ(Create(), "");
    EXPECT_THAT(Entries(), ElementsAre("AB|0|Ab", "aB|3|", "ab|0|ab", "x|0|x", "|2|X", "é|0|É"));
}

TEST_F(DiffFolders, NamesPairByTheirBytes) {
    Write({"l/x", "r/x"});
    // Latin-1 names: e-acute against e-grave, and the same name with other contents.
    WriteNamed({"l/caf\xe9.txt", "r/caf\xe8.txt", "l/A\xe9", "r/a\xe9"}, "same");
    WriteNamed({"l/r\xe9sum\xe9.txt"}, "mine");
    WriteNamed({"r/r\xe9sum\xe9.txt"}, "yours");
    ASSERT_EQ(Create(), "");
    EXPECT_THAT(Entries(), ElementsAre("A\xe9|0|a\xe9", "|2|caf\xe8.txt", "caf\xe9.txt|3|",
                                       "r\xe9sum\xe9.txt|1|r\xe9sum\xe9.txt", "x|0|x"));
}

// Random names of letters in both cases and bytes that are not UTF-8: two names pair only where they are equal but for
// the case of their letters, as many as can pair do, and a name that is on both sides pairs with itself.
TEST_F(DiffFolders, RandomNamesPairOnlyWithTheirNamesakes) {
    const auto fold = [](std::string name) {
        for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
        return name;
    };
    std::mt19937 random(32);
    const std::string alphabet = "aAb\xe9\xe8\xc9";
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        std::array<std::set<std::string>, 2> names;
        for (auto& side : names) {
            for (int count = int(random() % 6); count > 0; --count) {
                std::string name(1 + random() % 3, ' ');
                for (char& c : name) c = alphabet[random() % alphabet.size()];
                side.insert(name);
            }
        }
        for (const char* side : {"l", "r"}) QDir(HomePath(side)).removeRecursively();
        for (const QString& path : std::exchange(named_, {})) std::ignore = platform::RemoveFile(path);
        for (const char* side : {"l", "r"}) QDir().mkpath(HomePath(side));
        for (int side = 0; side < 2; ++side) {
            for (const std::string& name : names[side]) {
                WriteNamed({(side ? "r/" : "l/") + QByteArray::fromStdString(name)}, "same");
            }
        }
        if (handle_) Ok(kvd_folderdiff_destroy(std::exchange(handle_, nullptr)));
        ASSERT_EQ(Create(), "");

        std::array<std::multiset<std::string>, 2> listed;
        std::map<std::string, int> pairs;
        for (const std::string& entry : Entries()) {
            const std::size_t first = entry.find('|'), last = entry.rfind('|');
            const std::string left = entry.substr(0, first), right = entry.substr(last + 1);
            const int status = std::stoi(entry.substr(first + 1, last - first - 1));
            if (!left.empty()) listed[0].insert(left);
            if (!right.empty()) listed[1].insert(right);
            if (left.empty() || right.empty()) {
                EXPECT_EQ(status, left.empty() ? 2 : 3);
                continue;
            }
            EXPECT_EQ(fold(left), fold(right)) << entry;
            EXPECT_EQ(status, 0);
            EXPECT_TRUE(left == right || (!names[1].contains(left) && !names[0].contains(right)))
                << entry << ": a name on both sides pairs with itself";
            ++pairs[fold(left)];
        }
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(listed[side], std::multiset<std::string>(names[side].begin(), names[side].end()));
        }
        std::map<std::string, std::array<int, 2>> namesakes;
        for (int side = 0; side < 2; ++side) {
            for (const std::string& name : names[side]) ++namesakes[fold(name)][side];
        }
        for (const auto& [folded, counts] : namesakes) EXPECT_EQ(pairs[folded], std::min(counts[0], counts[1]));
    }
}

TEST_F(DiffFolders, OneFileOnBothSidesIsNeitherReadNorWalked) {
    Write({"l/x", "r/x", "shared/file", "shared/closed", "other/file"});
    // Were the shared folder walked, its circle would show as an error, and its closed file too.
    QFile::link(".", HomePath("shared/circle"));
    QFile::setPermissions(HomePath("shared/closed"), {});
    for (const char* side : {"l", "r"}) {
        QFile::link(HomePath("shared"), HomePath(side) + "/linked");
        QFile::link("/", HomePath(side) + "/root");
        ASSERT_TRUE(QFile::link(HomePath("shared/closed"), HomePath(side) + "/soft"));
        ASSERT_EQ(::link(HomePath("shared/closed").toUtf8(), (HomePath(side) + "/hard").toUtf8()), 0);
    }
    QFile::link(HomePath("shared"), HomePath("l/apart"));
    QFile::link(HomePath("other"), HomePath("r/apart"));
    {
        const test::Unprivileged unprivileged;
        ASSERT_EQ(Create(), "");
    }
    EXPECT_THAT(Entries(),
                ElementsAre("apart/|5|apart/", "apart/circle/|3|", "apart/closed|3|", "apart/file|0|apart/file",
                            "hard|0|hard", "linked/|0|linked/", "root/|0|root/", "soft|0|soft", "x|0|x"));
}

TEST_F(DiffFolders, FiltersReachSubFolders) {
    Write({"l/s/a.OBJ", "l/s/b.", "l/s/obj", "l/s/c.obj.txt", "l/s/Debug/x", "r/s/debug", "r/s/d.obj/x"});
    ASSERT_EQ(Create("*.exe; *.obj", "release,debug"), "");
    EXPECT_THAT(Entries(),
                ElementsAre("s/|5|s/", "s/b.|3|", "s/c.obj.txt|3|", "|2|s/d.obj/", "|2|s/debug", "s/obj|3|"));

    Ok(kvd_folderdiff_refilter(handle_, "txt", nullptr));
    EXPECT_THAT(Entries(),
                ElementsAre("s/|5|s/", "s/a.OBJ|3|", "s/b.|3|", "|2|s/d.obj/", "s/Debug/|4|s/debug", "s/obj|3|"));

    QDir(HomePath("r")).removeRecursively();
    EXPECT_EQ(Outcome(kvd_folderdiff_refilter(handle_, "", "")), "20014 Directory Error");
    EXPECT_THAT(Entries(), IsEmpty());
}

TEST_F(DiffFolders, ARefilterReadsOnlyTheFilesThatChanged) {
    const QStringList files{"l/same",      "r/same", "l/grown", "r/grown", "l/s/touched",
                            "r/s/touched", "l/kept", "r/kept",  "l/x.obj", "r/x.obj"};
    Write(files);
    const QDateTime old = QDateTime::currentDateTime().addSecs(-60);
    SetTimes(files, old);
    // Were it read again without privileges, this pair would be an error.
    QFile::setPermissions(HomePath("l/same"), {});
    // A file changed in the last moments may change again within its clock's step, so is read again anyway.
    const QDateTime settled = QDateTime::currentDateTime().addMSecs(2'100);
    while (QDateTime::currentDateTime() < settled) QThread::msleep(50);
    ASSERT_EQ(Create(), "");

    Write({"r/grown"}, "longer");
    Write({"r/s/touched"}, "TEXT");
    // Size and modification time as they were, as a copy that keeps times leaves them.
    Write({"r/kept"}, "TEXT");
    SetTimes({"r/kept"}, old);
    {
        const test::Unprivileged unprivileged;
        Ok(kvd_folderdiff_refilter(handle_, "obj", nullptr));
    }
    EXPECT_THAT(Entries(),
                ElementsAre("grown|1|grown", "kept|1|kept", "s/|5|s/", "s/touched|1|s/touched", "same|0|same"));
}

TEST_F(DiffFolders, WhatCannotBeReadIsAnErrorEntry) {
    Write({"l/closed/x", "r/closed/x", "l/file", "r/file", "l/s/x", "r/s/x"});
    for (const char* side : {"l", "r"}) QFile::link("..", HomePath(side) + "/s/up");
    for (const char* path : {"l/closed", "r/file"}) QFile::setPermissions(HomePath(path), {});
    {
        const test::Unprivileged unprivileged;
        EXPECT_EQ(Create(), "");
    }
    QFile::setPermissions(HomePath("l/closed"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_THAT(Entries(), ElementsAre("closed/|-1|closed/", "file|-1|file", "s/|5|s/", "s/up/|-1|s/up/", "s/x|0|s/x"));
}

TEST_F(DiffFolders, AMissingRootFails) {
    Write({"l/a"});
    EXPECT_EQ(Create(), "20014 Directory Error");
    EXPECT_EQ(handle_, nullptr);
}

TEST_F(DiffFolders, FilesCanBeComparedAsText) {
    Write({"l/a", "l/b"}, "one\ntwo");
    Write({"r/a"}, "One\r\nTwo\r\n");
    Write({"r/b"}, "one\n");
    ASSERT_EQ(Create(nullptr, nullptr, kFolderFilesAsText | kAnyLineEnd | kIgnoreCase), "");
    EXPECT_THAT(Entries(), ElementsAre("a|0|a", "b|1|b"));
}

TEST_F(DiffFolders, FilesAsTextInMixedEncodingsCompareByTheirCharacters) {
    for (const char* encodings : kBothLists) {
        Ok(kvdcore_set_encodings(encodings));
        for (const auto& [what, left, right, flags, identicalUnderUnicode] : MixedPairs()) {
            SCOPED_TRACE(std::string(what) + " under " + encodings);
            test::WriteFile(HomePath("l/file"), left);
            test::WriteFile(HomePath("r/file"), right);
            if (handle_) Ok(kvd_folderdiff_destroy(std::exchange(handle_, nullptr)));
            ASSERT_EQ(Create(nullptr, nullptr, kFolderFilesAsText | flags), "");
            const bool identical = identicalUnderUnicode && !IsAnsiList(encodings);
            EXPECT_THAT(Entries(), ElementsAre(identical ? "file|0|file" : "file|1|file"));
        }
    }
}

}  // namespace
}  // namespace kvd
