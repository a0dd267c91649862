#include <gmock/gmock.h>

#include <QCoreApplication>

#include "client/core/cache/busy_bracket.h"
#include "client/core/cache/cache_format.h"
#include "client/core/cache/cache_paths.h"
#include "platform/folders.h"
#include "tests/client/core/scripted_user.h"
#include "tests/support/sandbox.h"

namespace ryx {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

QByteArray Lines(QByteArray text) {
    return text.replace('|', "\r\n");
}

const QByteArray kCache =
    Lines("$$$Version 3.0$$$|$/Web|$$$/|/work|$$$$$Both||||Caf\xC3\xA9|/own||a.txt|3|-5|0|new.txt|||0||$$$Web||||||");

// One program's view of the shared cache.
struct CacheOwner {
    CacheOwner() { bracket.OpenCache("srv", "Main"); }

    void SetFolder(const QString& folder) {
        const BusyShare busy = bracket.BeginBusy();
        tree.InsertProjectPath("$/");
        tree.SetWorkingFolder("$/", folder);
    }

    ProjectTree tree;
    ScriptedUser user;
    BusyBracket bracket{tree, user};
};

QString CachePath() {
    return GetCacheRootFolder() + "/srv/database1.ryx";
}

TEST(CacheFormat, ReadsAndWritesTheSameBytes) {
    ProjectTree tree;
    EXPECT_EQ(ReadCache(kCache, tree), "$/Web");
    EXPECT_TRUE(tree.Root()->cloaked && !tree.Root()->deploy);
    EXPECT_TRUE(tree.FindProjectItem("$/Both")->cloaked && tree.FindProjectItem("$/Both")->deploy);
    EXPECT_EQ(tree.FindFile("$/Caf\u00e9", "a.txt")->localDate, -5);
    EXPECT_EQ(FormatCache(tree, "$/Web"), kCache);
}

TEST(CacheFormat, DamageLeavesTheTreeAlone) {
    QByteArrayList damaged{Lines("$$$Version 3.0$$$|$/|$/||..||||||"),
                           Lines("$/|$/||" + QByteArray("a||").repeated(100'000))};
    for (qsizetype length = 0; length < kCache.size(); ++length) damaged << kCache.left(length);
    for (const QByteArray& text : damaged) {
        ProjectTree tree;
        EXPECT_FALSE(ReadCache(text, tree) || tree.Root());
    }
}

TEST(CachePaths, EachServerAndDatabaseHasItsFile) {
    ScriptedUser user;
    const QString root = platform::DataFolder() + "/Quenmarrow/RYX/servers/";
    EXPECT_EQ(GetCacheFilePath("10.1.20.3", "Main", user), root + "010001020003/database1.ryx");
    EXPECT_EQ(GetCacheFilePath("VSS.example.com", "Main", user), root + "vss/database1.ryx");
    EXPECT_EQ(GetCacheFilePath("vss", "Other", user), root + "vss/database2.ryx");
    EXPECT_EQ(GetCacheFilePath("vss", "MAIN", user), root + "vss/database1.ryx");
    EXPECT_EQ(Contents(root + "vss/index.ryx"), Lines("Main|database1.ryx|Other|database2.ryx|"));
    EXPECT_FALSE(GetCacheFilePath("../up", "Main", user).contains(".."));
}

TEST(CachePaths, TakesOverTheFileOfAnEarlierVersion) {
    const QString server = "earlier" + QString::number(QCoreApplication::applicationPid());
    const QString old =
        WriteFile(platform::ProgramFolder() + '/' + server + ".ryx", Lines("x|$/|$/|/work||f|2|600|0||"));
    CacheOwner owner;
    owner.bracket.OpenCache(server, "Main");
    EXPECT_TRUE(owner.bracket.BeginBusy().Reloaded());
    EXPECT_EQ(owner.tree.FindFile("$/", "f")->localDate, ToFileStamp(Time(std::chrono::seconds(600))));
    EXPECT_FALSE(QFile::remove(old));
}

TEST(BusyBracket, EachProgramSeesEverySaveOfTheOtherAndNoneOfItsOwn) {
    CacheOwner one;
    CacheOwner other;
    for (const char* folder : {"/a", "/b", "/c"}) {
        one.SetFolder(folder);
        EXPECT_FALSE(one.bracket.BeginBusy().Reloaded());
        EXPECT_TRUE(other.bracket.BeginBusy().Reloaded());
        EXPECT_EQ(other.tree.Root()->workingFolder, folder);
    }
}

TEST(BusyBracket, HoldsTheLockUntilTheLastShareHasGoneAndSavedInAnyOrder) {
    CacheOwner one;
    CacheOwner other;
    BusyShare outer = one.bracket.BeginBusy(CacheUse::Untouched);
    EXPECT_TRUE(other.bracket.TryBeginBusy());
    one.SetFolder("/a");
    EXPECT_FALSE(other.bracket.TryBeginBusy());

    other.user.duringDialog = [&] { outer.EndBusy(); };
    EXPECT_TRUE(other.bracket.BeginBusy().Reloaded());
    EXPECT_THAT(other.user.messages, IsEmpty());
}

TEST(BusyBracket, WritesNothingWithoutTheLockTheRightOrTheRoom) {
    CacheOwner one;
    one.SetFolder("/a");
    const QByteArray saved = Contents(CachePath());
    {
        const BusyShare held = one.bracket.BeginBusy();
        CacheOwner impatient;
        impatient.SetFolder("/b");
        EXPECT_THAT(impatient.user.messages, ElementsAre("Unable to obtain exclusive access to persistance file"));

        one.tree.SetWorkingFolder("$/", "/c");
        EXPECT_EQ(Contents(CachePath()), saved);
        one.tree.SetWorkingFolder("$/", "/a");
    }
    {
        const FullDisk fullDisk(10);
        one.SetFolder("/d");
    }
    EXPECT_THAT(one.user.failures, ElementsAre("Unable to create file: " + CachePath()));

    ASSERT_TRUE(platform::SetReadOnly(CachePath(), true));
    CacheOwner reader;
    reader.SetFolder("/e");
    reader.SetFolder("/f");
    EXPECT_EQ(reader.user.messages.size(), 1);
    EXPECT_EQ(Contents(CachePath()), saved);
}

}  // namespace
}  // namespace ryx
