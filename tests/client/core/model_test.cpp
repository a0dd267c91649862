#include <gmock/gmock.h>

#include "client/core/model/database_path.h"
#include "client/core/model/project_tree.h"
#include "tests/support/printers.h"

namespace ryx {
namespace {

using namespace std::chrono_literals;

TEST(FileRecord, StatusWords) {
    const Time fetched(1'700'000'000s);
    const platform::FileInfo same{.modified = fetched};
    const platform::FileInfo edited{.modified = fetched + 1ms};
    const struct {
        int local;
        int remote;
        std::optional<platform::FileInfo> file;
        const char* checkedOutTo;
        const char* word;
    } cases[] = {
        {3, 3, {}, "", "Missing"},         {-1, 3, same, "", "Unknown"},
        {3, -1, same, "", "Unknown"},      {3, 3, same, "", ""},
        {3, 4, same, "", "Old"},           {4, 3, same, "", "More Recent"},
        {3, 4, edited, "", "Needs Merge"}, {4, 3, edited, "", "Needs Merge"},
        {3, 3, edited, "$/app", "Edited"}, {3, 3, edited, "$/Lib", "Renegade"},
    };
    for (const auto& [local, remote, file, checkedOutTo, word] : cases) {
        const CFileRecord record{.remoteVersion = remote,
                                 .localVersion = local,
                                 .localDate = ToFileStamp(fetched),
                                 .checkedOutUser = "ANN",
                                 .checkedOutProject = checkedOutTo};
        EXPECT_EQ(QString(record.GetStatusText("$/App", file, "ann")), word);
    }
}

TEST(FileRecord, AStampIsTheUtcFieldsReadAsLocalTime) {
    qputenv("TZ", "EST5");
    EXPECT_EQ(ToFileStamp(Time(1'000'000'007s)), 1'000'000'007 + 5 * 3600);
    qunsetenv("TZ");
}

TEST(ProjectTree, FindsProjectsAndTheirFolders) {
    ProjectTree tree;
    tree.InsertProjectPath("$/App/Src/Deep");
    EXPECT_EQ(tree.FindProjectItem("$/app/SRC")->GetProjectPath(), "$/App/Src");
    EXPECT_EQ(tree.FindProjectItem("App"), nullptr);
    EXPECT_EQ(tree.InsertProjectPath("$/App/../x"), nullptr);
    EXPECT_EQ(tree.GetProjectWorkingFolder("$/App"), "");

    tree.SetWorkingFolder("$/App", "/");
    EXPECT_EQ(tree.GetProjectWorkingFolder("$/app/src/deep"), "/Src/Deep");
    EXPECT_EQ(tree.ResolveProjectItem("$/App/src/Gone/Too"), "/Src/Gone/Too");
    EXPECT_EQ(tree.ResolveProjectItem("$/App/.."), "");
    EXPECT_FALSE(IsWithinProject("$/AB/X", "$/A"));
    EXPECT_TRUE(IsWithinProject("$/a/X", "$/A"));
}

TEST(ProjectTree, ARefreshOrARenameKeepsWhatIsKnownOfAProject) {
    ProjectTree tree;
    tree.InsertProjectPath("$/Gone");
    CProjectRecord* kept = tree.InsertProjectPath("$/Kept");
    kept->fileListLoaded = true;
    tree.RefreshProjects("$/", {"$/", {{"new"}, {"KEPT"}}});
    EXPECT_EQ(tree.FindProjectItem("$/Gone"), nullptr);
    EXPECT_FALSE(kept->fileListLoaded);

    tree.RenameProject("$/Kept", "Zed");
    EXPECT_EQ(tree.FindProjectItem("$/Zed"), kept);
    EXPECT_EQ(kept->Row(), 1);
}

TEST(ProjectTree, EveryHeirOfAChangedFolderForgetsItsVersions) {
    ProjectTree tree;
    for (const char* path : {"$/", "$/A", "$/B", "$/B/Deep", "$/Own"})
        tree.InsertProjectPath(path)->EnsureFile("f").localVersion = 1;
    tree.SetWorkingFolder("$/Own", "/own");
    tree.SetWorkingFolder("$/", "/one");
    tree.SetWorkingFolder("$/A", "/one/A");
    tree.SetWorkingFolder("$/A", "");
    EXPECT_EQ(tree.FindFile("$/A", "F")->localVersion, 1);

    tree.SetWorkingFolder("$/", "/two");
    for (const char* path : {"$/", "$/A", "$/B", "$/B/Deep"})
        EXPECT_EQ(tree.FindFile(path, "f")->localVersion, kNoVersion);
    EXPECT_EQ(tree.FindFile("$/Own", "f")->localVersion, 1);
}

}  // namespace
}  // namespace ryx
