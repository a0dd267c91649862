#include <gmock/gmock.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>

#include "platform/folders.h"
#include "tests/client/core/test_client.h"
#include "tests/journey/desktop.h"
#include "tests/support/server/client_home.h"

namespace {

using namespace test;

// The middle is long enough to lie under the pointer, wherever in a pane that is.
QByteArray Text(const QByteArray& first, const QByteArray& middle, const QByteArray& last) {
    return first + "\r\nsame\r\n" + QByteArray(middle + "\r\n").repeated(60) + "same again\r\n" + last + "\r\n";
}

void Execute(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForFinished(-1) && process.exitCode() == 0) << process.readAll().toStdString();
}

// Installs the build, puts its programs on the PATH, and returns the prefix.
QString Install() {
    const QString prefix = HomePath("an odd prefix");
    Execute(CMAKE_PROGRAM, {"--install", platform::ProgramFolder() + "/../packaging", "--prefix", prefix});
    qputenv("PATH", (prefix + "/bin:").toUtf8() + qgetenv("PATH"));
    return prefix;
}

void BecomeUser(const QString& user) {
    qputenv("XDG_CONFIG_HOME", HomePath(user + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", HomePath(user + "/data").toUtf8());
}

TEST(InstalledSuite, HoldsTheProductAndNothingElse) {
    const QDir prefix(Install());
    QStringList files;
    for (QDirIterator entry(prefix.path(), QDir::Files, QDirIterator::Subdirectories); entry.hasNext();) {
        files << prefix.relativeFilePath(entry.next());
    }
    EXPECT_THAT(files, testing::UnorderedElementsAre(
                           "bin/ryx", "bin/kvdm", "lib/telvaro/ryx", "lib/telvaro/kvdm", "lib/telvaro/libRyxScc.so",
                           "lib/telvaro/classichelp.html", "lib/telvaro/kvdm.html", "include/telvaro/ryx_scc.h",
                           "share/applications/ryx.desktop", "share/applications/kvdm.desktop",
                           "share/icons/hicolor/scalable/apps/ryx.svg", "share/icons/hicolor/scalable/apps/kvdm.svg"));
}

TEST(InstalledSuite, TwoUsersChangeOneFileAndTheServerEndsWithTheirMerge) {
    const QString prefix = Install();
    StandInServer server({.multipleCheckouts = true});
    server.AddFile("$/App/main.c", Text("first", "base", "last"));
    const QString annsFile = HomePath("ann/work/App/main.c");
    const QString bobsFile = HomePath("bob/work/main.c");

    Desktop desktop;
    const QString frame = "Telvaro - 127.0.0.1";
    const auto confirm = [&](const QString& title) {
        desktop.AwaitWindow(title);
        desktop.Press({"Return"});
    };
    const auto open = [&](const QString& key, const QString& dialog) {
        desktop.AwaitWindow(frame);
        desktop.Await("the end of the operation", TestClient::CacheIsFree);
        desktop.PressToOpen({key}, dialog);
    };
    const auto command = [&](const QString& key, const QString& dialog) {
        open(key, dialog);
        confirm(dialog);
    };

    // Ann gets the project, checks the file out and edits it.
    BecomeUser("ann");
    RememberLogin(server, "ann");
    ASSERT_TRUE(CacheProjectTree(server, HomePath("ann/work"), "$/App"));
    QProcess ryx;
    ryx.setProcessChannelMode(QProcess::ForwardedChannels);
    ryx.start("ryx", {});
    desktop.Await("the file list", [&] { return !server.Requests(102).empty(); });
    command("ctrl+g", "Get $/App");
    desktop.Await("the file", [&] { return platform::IsReadable(annsFile); });
    desktop.AwaitWindow(frame);
    desktop.Press({"ctrl+l"});
    command("ctrl+k", "Check Out main.c");
    desktop.Await("the check-out", [&] { return !platform::StatFile(annsFile)->readOnly; });
    WriteFile(annsFile, Text("Ann's first", "Ann's", "last"));

    // Bob changes the same lines from his IDE.
    BecomeUser("bob");
    RememberLogin(server, "bob");
    const auto inBobsIde = [&](const QString& verb) {
        Execute(platform::ProgramFolder() + "/scc_host",
                {prefix + "/lib/telvaro/libRyxScc.so", QString("127.0.0.1:%1:Main").arg(server.Port()), "$/App",
                 HomePath("bob/work"), verb, "main.c"});
    };
    inBobsIde("checkout");
    WriteFile(bobsFile, Text("first", "Bob's", "Bob's last"));
    inBobsIde("checkin");
    ASSERT_EQ(server.Version("$/App/main.c"), 2);
    BecomeUser("ann");

    // Ann's get cannot merge that, and leaves her file alone.
    command("ctrl+g", "Get main.c");
    confirm("Modified File");
    desktop.AwaitMessage();
    desktop.Press({"Return"});
    ASSERT_EQ(Contents(annsFile), Text("Ann's first", "Ann's", "last"));

    // Show Merge is enabled only for a file that needs a merge. She takes her side of the conflict.
    desktop.AwaitWindow(frame);
    desktop.PressToOpen({"alt+t", "Down", "Down", "Down", "Right", "Return"}, "Automatic Merge Results");
    confirm("Automatic Merge Results");
    desktop.AwaitWindow("Quenmarrow Kolvane");
    desktop.RightClick(0.15, 0.5);
    desktop.Press({"r"});
    desktop.RightClick(0.5, 0.5);
    desktop.Press({"s"});
    const QByteArray merged = Text("Ann's first", "Ann's", "Bob's last");
    desktop.Await("the saved merge", [&] { return Contents(annsFile) == merged; });
    desktop.Press({"alt+F4"});
    desktop.AwaitMessage();
    desktop.Press({"alt+y"});

    open("ctrl+u", "Check In");
    desktop.Press({"o", "k", "Tab", "Return"});
    desktop.Await("the check-in", [&] { return platform::StatFile(annsFile)->readOnly; });
    EXPECT_EQ(server.Version("$/App/main.c"), 3);
    EXPECT_EQ(server.Contents("$/App/main.c"), merged);
    EXPECT_EQ(server.Comment("$/App/main.c"), "ok");
    EXPECT_EQ(Entries(QDir::tempPath()), QStringList());

    desktop.AwaitWindow(frame);
    desktop.Press({"alt+F4"});
    ASSERT_TRUE(ryx.waitForFinished());
    EXPECT_TRUE(ryx.exitStatus() == QProcess::NormalExit && ryx.exitCode() == 0);
}

}  // namespace
