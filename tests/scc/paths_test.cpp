#include <gmock/gmock.h>

#include <QDir>

#include "scc/paths/path_mapping.h"
#include "scc/paths/project_file.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

namespace scc {
namespace {

using namespace test;

TEST(PathMapping, MapsBothWaysByWholeNames) {
    const struct {
        PathMapping root;
        QString local;
        QString project;
    } cases[] = {
        {{"$/App", "/projects/App"}, "/projects/App", "$/App"},
        {{"$/App", "/projects/App"}, "/projects/App/src/ui", "$/App/src/ui"},
        {{"$/Dev/App", "/projects/App"}, "/projects/Lib", "$/Dev/Lib"},
        {{"$/Dev/Main", "/projects/App"}, "/projects/Application", "$/Dev/Application"},
        {{"$/App", "/projects/Main"}, "/projects/Application", "$/Application"},
        {{"$/App", "/projects/App"}, "/projects", "$/"},
        {{"$/", "/projects"}, "/projects/src", "$/src"},
        {{"$/App", "/"}, "/src", "$/App/src"},
    };
    for (const auto& [root, local, project] : cases) {
        EXPECT_EQ(root.MapLocalToProject(local), project);
        EXPECT_EQ(root.MapProjectToLocal(project), local);
    }
    const PathMapping root{"$/App", "/projects/Main"};
    EXPECT_EQ(root.MapProjectToLocal("$/APP/Src"), "/projects/Main/Src");
    EXPECT_EQ(root.MapLocalToProject("/projects/main/Src"), "$/main/Src");
}

// Each folder on the way that exists only in another letter case is taken as it is on disk.
TEST(PathMapping, FindsTheFolderThatIsThereWhateverTheServersCase) {
    for (const char* folder : {"ide/src/lib", "ide/Docs", "ide/DOCS", "ide/Tests"})
        ASSERT_TRUE(QDir().mkpath(HomePath(folder)));
    const PathMapping root{"$/Case", HomePath("ide")};
    const struct {
        QString project;
        QString local;
    } cases[] = {
        {"$/Case/Src/Lib", "ide/src/lib"}, {"$/Case/Src/Lib/New/More", "ide/src/lib/New/More"},
        {"$/Case/Tests", "ide/Tests"},     {"$/Case/docs", "ide/docs"},  // Two folders would do: neither is the one.
        {"$/Case/Other", "ide/Other"},
    };
    for (const auto& [project, local] : cases) EXPECT_EQ(root.MapProjectToLocal(project), HomePath(local)) << project;
}

TEST(PathMapping, RefusesWhatLeadsOutside) {
    const PathMapping root{"$/App", "/home/ann/App"};
    for (const char* project : {"$/App/../../etc", "$/..", "/etc", ""}) EXPECT_EQ(root.MapProjectToLocal(project), "");
    for (const char* local :
         {"/etc/passwd", "/home/ann/App/../../bob/x", "x.c", "", "/home/ann/App/", "/home/ann/App/.."}) {
        EXPECT_FALSE(root.MapFile(local)) << local;
    }
    EXPECT_FALSE((PathMapping{"$/A/B/C", "/projects"}.MapProjectToLocal("$/X").size()));
}

TEST(ProjectFile, GetsOneSectionForEachIdeProjectFile) {
    for (const char* name : {"App.sln", "Core.vcproj", "App.SLN"}) {
        EXPECT_TRUE(AddProjectEntry({"$/App", name, HomePath()}, "vss:8888:Main"));
    }
    EXPECT_EQ(Contents(HomePath("MSSCCPRJ.SCC")),
              "SCC = This is a source code control file\r\n"
              "\r\n[App.sln]\r\nSCC_Aux_Path = vss:8888:Main\r\nSCC_Project_Name = $/App\r\n"
              "\r\n[Core.vcproj]\r\nSCC_Aux_Path = vss:8888:Main\r\nSCC_Project_Name = $/App\r\n");
}

}  // namespace
}  // namespace scc
