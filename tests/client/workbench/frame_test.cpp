#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QTest>

#include "client/core/cache/cache_format.h"
#include "client/core/cache/cache_paths.h"
#include "platform/cache_lock.h"
#include "tests/client/workbench/fixture/workbench.h"
#include "tests/support/server/client_home.h"

namespace ryx {
namespace {

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

bool IsCacheFree() {
    return platform::CacheLock(GetCacheLockPath()).TryLock() == platform::CacheLock::Result::Locked;
}

class MainFrame : public WorkbenchTest {
protected:
    MainFrame() {
        for (const char* path : {"$/App/a.txt", "$/App/b.txt", "$/App/c.txt", "$/Lib/d.txt"}) server.AddFile(path, "x");
    }

    // Another program holds the cache until the client shows that it waits for it.
    void HoldCacheUntilTheWaitShows(platform::CacheLock& otherProgram) {
        ASSERT_EQ(otherProgram.TryLock(), platform::CacheLock::Result::Locked);
        ExpectDialog("Waiting for another program to finish with the project cache...", [&](QDialog& box) {
            otherProgram.Unlock();
            EXPECT_TRUE(WaitUntil([&] { return !box.isVisible(); }));
        });
    }

    void Activate() {
        QWidget other;
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        Settle();
    }

    void ClickHeader(FileColumn column) {
        QHeaderView& header = *List().header();
        const int middle = header.sectionViewportPosition(int(column)) + header.sectionSize(int(column)) / 2;
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, {middle, header.height() / 2});
    }

    CVermProjectView& Tree() { return Frame().GetPanes().ProjectView(); }
};

TEST_F(MainFrame, AFirstStartAsksForEverythingAndSurvivesWrongAnswers) {
    app = CRyxApp();
    app.settings.Set(kProjectGetDialog, false);
    const auto connectTo = [](int port) {
        ExpectDialog("connectDlg", [=](QDialog& dialog) {
            Type(dialog, "server", StandInServer::Host());
            Type(dialog, "port", QString::number(port));
            Accept(dialog);
        });
    };
    const auto logIn = [](const QString& password) {
        ExpectDialog("loginDlg", [=](QDialog& dialog) {
            Type(dialog, "userName", "ann");
            Type(dialog, "password", password);
            Accept(dialog);
        });
    };

    StandInServer gone;
    gone.Stop();
    connectTo(gone.Port());
    ExpectMessage("Unable to connect to server");
    Start();

    connectTo(server.Port());
    logIn("wrong");
    ExpectMessage("Invalid password - login failed");
    Run(Command::Connect);
    EXPECT_FALSE(IsEnabled(Command::GetLatestVersion));

    connectTo(server.Port());
    logIn("secret");
    Run(Command::Connect);
    EXPECT_EQ(Frame().windowTitle(), QString("Telvaro - 127.0.0.1:%1 -- Main, Main").arg(server.Port()));

    SelectProject("$/App");
    server.ClearRequests();
    ExpectMessage("No working directory set");
    ExpectDialog("setWorkingFolderDlg", [](QDialog& dialog) { dialog.reject(); });
    Run(Command::GetLatestVersion);
    EXPECT_THAT(server.RequestCodes(), IsEmpty());

    ExpectMessage("No working directory set");
    ExpectDialog("setWorkingFolderDlg", Accept);
    Run(Command::GetLatestVersion);
    EXPECT_EQ(Contents(HomePath("a.txt")), "x");
}

TEST_F(MainFrame, StopEndsALargeGetAndTheNextOneCompletesIt) {
    constexpr int kFiles = 300;
    constexpr int kBeforeStop = 100;
    for (int i = 0; i < kFiles; ++i) server.AddFile("$/Big/" + QString::number(i), "x");
    Open("$/Big");
    server.Hold(1 + kBeforeStop);
    Trigger(Command::GetLatestVersion);
    ASSERT_TRUE(WaitUntil([] { return Entries(Local("Big")).size() == kBeforeStop; }));
    EXPECT_TRUE(WaitUntil([this] { return Status("0").isEmpty(); })) << "Rows must follow while the get runs";
    EXPECT_FALSE(IsCacheFree());

    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, Tree().visualRect(Tree().model()->index(0, 0)).center());
    EXPECT_EQ(Tree().GetCurrentProjectPath(), "$/Big");

    Trigger(Command::Stop);
    EXPECT_TRUE(IsCacheFree());
    server.Release();
    Settle();
    EXPECT_THAT(StatusLines(), Contains("Re-connect to server successful."));

    ASSERT_TRUE(WaitUntil([this] { return server.OpenConnections() == 1; }));
    server.ClearRequests();
    Run(Command::GetLatestVersion);
    EXPECT_EQ(server.Requests(105).size(), std::size_t(kFiles - kBeforeStop));
    EXPECT_EQ(Entries(Local("Big")).size(), kFiles);
}

TEST_F(MainFrame, ActivationReloadsTheCacheButNeverWaitsForIt) {
    Open("$/App");
    Run(Command::GetLatestVersion);
    WriteFile(Local("App/a.txt"), "edited");
    ASSERT_TRUE(CacheProjectTree(server, HomePath("elsewhere")));

    platform::CacheLock otherProgram(GetCacheLockPath());
    ASSERT_EQ(otherProgram.TryLock(), platform::CacheLock::Result::Locked);
    Activate();
    EXPECT_EQ(Status("a.txt"), "Renegade");

    otherProgram.Unlock();
    Activate();
    EXPECT_EQ(Frame().CurrentSelection().folder, HomePath("elsewhere/App"));
    EXPECT_EQ(Status("a.txt") + Cell("a.txt", FileColumn::RemoteVersion), "Missing1");
}

TEST_F(MainFrame, ACommandWaitsForTheCacheUntilItIsFree) {
    Open("$/App");
    platform::CacheLock otherProgram(GetCacheLockPath());
    HoldCacheUntilTheWaitShows(otherProgram);
    Run(Command::GetLatestVersion);
    EXPECT_EQ(Contents(Local("App/a.txt")), "x");
}

TEST_F(MainFrame, ClosingWaitsForTheCacheToRememberTheSelection) {
    Open("$/App");
    SelectProject("$/Lib");
    SelectProject("$/App");
    platform::CacheLock otherProgram(GetCacheLockPath());
    HoldCacheUntilTheWaitShows(otherProgram);
    Close();
    WaitForDialogs();
    Start();
    EXPECT_EQ(Frame().CurrentSelection().project, "$/App");
}

TEST_F(MainFrame, AFileGoneFromItsFolderIsForgottenInTheCacheToo) {
    Open("$/App");
    Run(Command::GetLatestVersion);
    QFile::remove(Local("App/a.txt"));
    Activate();
    EXPECT_EQ(Status("a.txt"), "Missing");
    ProjectTree saved;
    ASSERT_TRUE(ReadCache(Contents(CacheFilePath()), saved));
    EXPECT_EQ(saved.FindFile("$/App", "a.txt")->localVersion, kNoVersion);
    EXPECT_EQ(saved.FindFile("$/App", "b.txt")->localVersion, 1);
}

TEST_F(MainFrame, AsksForEachFileListOnceAndShowsARefusedOneEmpty) {
    server.Deny("$/Lib");
    Open("$/App");
    SelectProject("$/Lib");
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_EQ(StatusLines().last(), "Operation failed - You do not have the required permissions for $/Lib");
    SelectProject("$/App");
    EXPECT_THAT(Rows(), ElementsAre("a.txt", "b.txt", "c.txt"));
    EXPECT_THAT(server.RequestCodes(), ElementsAre(102));
}

TEST_F(MainFrame, TheSelectionFollowsKeysPanesAndMovingRows) {
    Open("$/App");
    Activate();
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    const auto selected = [this] { return Frame().CurrentSelection().files; };

    press(Qt::Key_Tab);
    EXPECT_THAT(selected(), ElementsAre("a.txt"));
    press(Qt::Key_Down);
    press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_THAT(selected(), IsEmpty());
    press(Qt::Key_F6);
    EXPECT_THAT(selected(), ElementsAre("b.txt"));

    ClickHeader(FileColumn::User);
    server.Delete("$/App/c.txt");
    press(Qt::Key_K, Qt::ControlModifier);
    Settle();
    press(Qt::Key_F5);
    Settle();
    EXPECT_THAT(Rows(), ElementsAre("b.txt", "a.txt"));
    EXPECT_THAT(selected(), ElementsAre("b.txt"));

    press(Qt::Key_Backtab);
    press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(selected().size(), 2);
    EXPECT_FALSE(Frame().CurrentSelection().tree);
}

TEST_F(MainFrame, ComesBackAsItWasLeft) {
    Open();
    SelectProject("$/App");
    ClickHeader(FileColumn::File);
    List().setColumnWidth(int(FileColumn::File), 222);
    List().setColumnWidth(int(FileColumn::User), 0);
    Frame().resize(600, 500);
    Close();

    Start();
    EXPECT_THAT(Rows(), ElementsAre("c.txt", "b.txt", "a.txt"));
    EXPECT_EQ(List().columnWidth(int(FileColumn::User)), 0);
    // A window too small to come back to still keeps the widths that the user gave its columns.
    List().setColumnWidth(int(FileColumn::File), 50);
    Frame().resize(250, 500);
    Close();

    Start();
    EXPECT_EQ(Frame().size(), QSize(600, 500));
    EXPECT_EQ(List().columnWidth(int(FileColumn::File)), 50);
    app.settings.Set(kViewUserColumn, true);
    Frame().ApplyOptions();
    EXPECT_GT(List().columnWidth(int(FileColumn::User)), 0);
}

TEST_F(MainFrame, TimersFollowTheOptionsAndRestWhileBusy) {
    app.settings.Set(kSendKeepAlive, true);
    app.settings.Set(kUpdateFileList, true);
    Open("$/App");
    const auto fire = [this](const char* timer) {
        QMetaObject::invokeMethod(&Child<QTimer>(Frame(), timer), "timeout");
    };
    for (const char* timer : {"keepAliveTimer", "refreshTimer", "keepAliveTimer", "refreshTimer"}) fire(timer);
    Settle();
    EXPECT_THAT(server.RequestCodes(), ElementsAre(123, 102));

    app.settings.Set(kSendKeepAlive, false);
    app.settings.Set(kUpdateMinutes, 2);
    Frame().ApplyOptions();
    EXPECT_FALSE(Child<QTimer>(Frame(), "keepAliveTimer").isActive());
    EXPECT_EQ(Child<QTimer>(Frame(), "refreshTimer").intervalAsDuration(), std::chrono::minutes(2));
}

TEST_F(MainFrame, ADropOnTheTreeNamesTheProjectUnderIt) {
    Open("$/App");
    QStringList dropped;
    QObject::connect(&Tree(), &CVermProjectView::pathsDropped,
                     [&](const QStringList& paths, const QString& project) { dropped << paths << project; });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/some/folder/"), QUrl("https://example.org/")});
    const QPoint lib = Tree().visualRect(Tree().currentIndex().siblingAtRow(1)).center();
    QDragEnterEvent enter(lib, Qt::CopyAction, &data, Qt::LeftButton, {});
    QDropEvent drop(lib, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(Tree().viewport(), &enter);
    QApplication::sendEvent(Tree().viewport(), &drop);
    ASSERT_TRUE(WaitUntil([&] { return !dropped.isEmpty(); }));
    EXPECT_THAT(dropped, ElementsAre("/some/folder", "$/Lib"));
}

TEST_F(MainFrame, EveryCommandButImportEncryptionKeyDoesSomething) {
    Open();
    for (const CommandSpec& spec : AllCommands()) {
        EXPECT_EQ(Frame().GetActions().IsBound(spec.command), spec.command != Command::ImportEncryptionKey)
            << spec.name;
    }
}

TEST(StatusWindow, KeepsTheLatestLines) {
    CVermMessageView view;
    view.SetMaxLines(3);
    for (const char* line : {"1", "2"}) view.AddLine(line);
    EXPECT_TRUE(WaitUntil([&] { return view.toPlainText() == "1\n2"; }));
    for (const char* line : {"3", "<b>4\n"}) view.AddLine(line);
    EXPECT_TRUE(WaitUntil([&] { return view.toPlainText() == "2\n3\n<b>4 "; }));

    view.SetMaxLines(1);
    view.SetMaxLines(-1);
    EXPECT_EQ(view.toPlainText(), "<b>4 ");
    view.SetMaxLines(0);
    view.Clear();
    view.AddLine("5");
    EXPECT_THAT(view.Lines(), IsEmpty());
}

}  // namespace
}  // namespace ryx
