#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/folders.h"
#include "platform/settings_file.h"
#include "platform/temp_folder.h"
#include "tests/support/sandbox.h"

namespace platform {
namespace {

using namespace test;
using namespace std::chrono_literals;
using testing::ElementsAre;

mode_t ModeOf(const QString& path) {
    struct stat info {};
    ::stat(qPrintable(path), &info);
    return info.st_mode & 0777;
}

TEST(ReplaceFile, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    const QString path = WriteFile(HomePath("a.txt"), "old");
    {
        const FullDisk fullDisk(1000);
        EXPECT_EQ(ReplaceFile(path, QByteArray(2000, 'x')).Errno(), EFBIG);
    }
    EXPECT_EQ(Contents(path), "old");
    EXPECT_THAT(Entries(HomePath()), ElementsAre("a.txt"));
}

TEST(ReplaceFile, FollowsALinkAndKeepsTheOtherModeBits) {
    const QString target = WriteFile(HomePath("real/run.sh"), "old");
    ::chmod(qPrintable(target), 0750);
    QFile::link("real/run.sh", HomePath("link"));

    const FileTime time(1'000'000'000s + 5ns);
    ASSERT_TRUE(ReplaceFile(HomePath("link"), "new", {.sync = true, .readOnly = true, .modified = time}));
    EXPECT_TRUE(QFileInfo(HomePath("link")).isSymLink());
    EXPECT_EQ(Contents(target), "new");
    EXPECT_EQ(ModeOf(target), 0550U);
    EXPECT_EQ(StatFile(target)->modified, time);
}

TEST(ReplaceFile, RefusesWhatItMustNotReplace) {
    const QString path = WriteFile(HomePath("a.txt"), "old");
    ASSERT_TRUE(SetReadOnly(path, true));
    EXPECT_FALSE(ReplaceFile(path, "new"));

    ::chmod(qPrintable(path), 0200);
    {
        const Unprivileged unprivileged;
        EXPECT_FALSE(ReplaceFile(path, "new", {.force = true}));
    }
    ::chmod(qPrintable(path), 0400);
    EXPECT_EQ(Contents(path), "old");
    EXPECT_TRUE(ReplaceFile(path, "new", {.force = true}));
    EXPECT_TRUE(StatFile(path)->readOnly);

    ::mkfifo(qPrintable(HomePath("pipe")), 0600);
    EXPECT_FALSE(ReplaceFile(HomePath("pipe"), "new"));
    EXPECT_FALSE(ReadFile(HomePath("pipe")));
}

// Two spellings of one folder resolve alike, even below it where nothing has been made yet.
TEST(ResolveFolder, FollowsLinksAsFarAsTheFolderExists) {
    ASSERT_TRUE(QDir().mkpath(HomePath("data/src")) && QFile::link(HomePath("data/src"), HomePath("src")));
    const QString real = QFileInfo(HomePath("data/src")).canonicalFilePath();
    const std::pair<QString, QString> cases[] = {
        {HomePath("src"), real},
        {HomePath("src/"), real},
        {HomePath("src/App/New"), real + "/App/New"},
        {HomePath("data//src/../src/App"), real + "/App"},
        {"/no-such-top/App", "/no-such-top/App"},
        {"relative/App", "relative/App"},
    };
    for (const auto& [folder, resolved] : cases) EXPECT_EQ(ResolveFolder(folder), resolved) << folder.toStdString();
}

TEST(TempFolder, IsPrivateUniqueAndRemovedUnlessKept) {
    auto first = TempFolder::Create();
    auto second = TempFolder::Create();
    const QString kept = second->Path();
    EXPECT_EQ(ModeOf(kept), 0700U);
    ASSERT_TRUE(ReplaceFile(first->PathOf("a"), "a", {.readOnly = true}));
    second->Keep();
    first.reset();
    second.reset();
    EXPECT_THAT(Entries(QDir::tempPath()), ElementsAre(QFileInfo(kept).fileName()));
}

TEST(SettingsFile, KeepsAnyTextInAPrivateFile) {
    const QString text = " a,b;\"c\"\\r\n@é ";
    SettingsFile("Maker", "Product").Write("Some Name", text);

    const SettingsFile file("Maker", "Product");
    EXPECT_EQ(file.Read("Some Name"), text);
    EXPECT_EQ(file.Read("Absent"), std::nullopt);
    EXPECT_EQ(ModeOf(ConfigFolder() + "/Maker/Product.conf"), 0600U);
}

}  // namespace
}  // namespace platform
