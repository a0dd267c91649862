#include <gmock/gmock.h>

#include <QCoreApplication>

#include "tests/client/core/test_client.h"
#include "tests/support/proxy.h"
#include "tests/support/sockets.h"

namespace ryx {
namespace {

using namespace test;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

void UseProxy(const Proxy& proxy, Settings& settings) {
    settings.Set(kUseHttpProxy, true);
    settings.Set(kProxy, "127.0.0.1");
    settings.Set(kProxyPort, proxy.Port());
}

struct SessionTest : testing::Test, TestClient {
    SessionTest() { server.AddFile("$/App/a.txt", "one"); }

    void ExpectEnded(const QString& message) {
        EXPECT_THAT(std::exchange(user.messages, {}), ElementsAre(message));
        EXPECT_FALSE(session.IsConnected());
        EXPECT_EQ(session.Server().host, "");
    }
};

TEST_F(SessionTest, TheFirstLoginDownloadsTheTreeAndTheNextFindsItCached) {
    LogIn();
    EXPECT_THAT(server.RequestCodes(), ElementsAre(100, 101));
    EXPECT_EQ(server.LastRequest(101).head,
              "101\r\nProject:$/\r\nClient-Cookie:New Project\r\nUse-Compression:yes\r\nMessage-ID:1\r\n\r\n");
    EXPECT_TRUE(app.capabilities.vss6Build && app.capabilities.pinStatus && app.capabilities.bugTracking);
    session.NoteSelectedProject("$/App", true);

    app.settings.Set(kAutoConnect, true);
    app.settings.Set(kRememberPassword, true);
    QString selected;
    QObject::connect(&session, &Session::treeReady, [&](const QString& path) { selected = path; });
    Connect({.askLogin = false});
    EXPECT_THAT(server.RequestCodes(), ElementsAre(100, 101, 100));
    EXPECT_EQ(user.loginQuestions.size(), 1U);
    EXPECT_EQ(selected, "$/App");
    EXPECT_EQ(session.Locate("$/App", "a.txt").LocalPath(), Local("App/a.txt"));
    EXPECT_THAT(user.lines.filter("secret"), IsEmpty());

    WriteFile(GetCacheRootFolder() + "/127000000001/database1.ryx", "$$$Version 3.0$$$\r\n$/\r\n$/\r\ndamaged");
    Connect();
    EXPECT_EQ(server.Requests(101).size(), 2U);
    EXPECT_TRUE(session.Tree().FindProjectItem("$/App"));
}

TEST_F(SessionTest, AnOldServerIsNeverAskedToCompress) {
    server.SetOptions({.protocolVersion = "1.0"});
    LogIn();
    EXPECT_FALSE(server.LastRequest(101).Has("Use-Compression"));
}

TEST_F(SessionTest, EveryFailedLoginSaysWhyAndLeavesTheClientIdle) {
    const std::pair<ServerOptions, const char*> cases[] = {
        {{.users = {{"ann", "other"}}}, "Invalid password - login failed"},
        {{.users = {}}, "You are not authorized to use this server"},
        {{.protocolVersion = ""}, "The server you are connecting to has an invalid protocol version for this client"},
        {{.greeting = "250\r\n\r\n"}, "This client cannot connect to a secure port"},
        {{.greeting = "300\r\n\r\n"}, "Response for no message sent!"},
        {{.greeting = "SSH-2.0-Something\r\n"}, "Error receiving data from server - closing connection"},
    };
    for (const auto& [options, message] : cases) {
        server.SetOptions(options);
        Connect();
        ExpectEnded(message);
    }

    server.SetOptions({});
    const std::pair<WireMessage, const char*> answers[] = {
        {{.code = 400, .body = "Down for repairs"}, "Down for repairs"},
        {{.code = 250}, "This client cannot connect to a secure port"},
        {{.code = 200}, "The server you are connecting to has an invalid protocol version for this client"},
    };
    for (const auto& [answer, message] : answers) {
        server.AnswerNext(100, answer);
        Connect();
        ExpectEnded(message);
    }

    user.login.reset();
    Connect();
    EXPECT_THAT(user.messages, IsEmpty());

    server.SetOptions({.greeting = ""});
    Connect({.patience = 20ms});
    ExpectEnded("Unable to connect to server");
    server.Stop();
    Connect();
    ExpectEnded("Unable to connect to server");
    session.ConnectToServer({"no such host", 1});
    Settle();
    ExpectEnded("Unable to connect to no such host:1");
}

TEST_F(SessionTest, TunnelsThroughARealProxy) {
    const Proxy proxy(server.Port());
    UseProxy(proxy, app.settings);
    LogIn();
    Send(requests::GetFile("$/App", "a.txt"));
    EXPECT_EQ(Contents(Local("App/a.txt")), "one");

    session.ConnectToServer({"127.0.0.1", 1});
    Settle();
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].startsWith("The HTTP Proxy returned:\n<")) << user.messages[0];
}

// A server whose machine goes down sends nothing more, and only the system's probes can tell that from a slow one.
TEST_F(SessionTest, AConnectionEndsWhenTheServerVanishesWithoutAWord) {
    LogIn();
    EXPECT_THAT(KeepAliveOfConnectionsTo(server.Port()), ElementsAre(testing::Truly(EndsWhenThePeerVanishes)));

    const Proxy proxy(server.Port());
    UseProxy(proxy, app.settings);
    LogIn();
    EXPECT_THAT(KeepAliveOfConnectionsTo(server.Port()), IsEmpty());
    EXPECT_THAT(KeepAliveOfConnectionsTo(proxy.Port()), ElementsAre(testing::Truly(EndsWhenThePeerVanishes)));
}

TEST_F(SessionTest, EveryReplyEndsItsRequestOnce) {
    LogIn();
    const std::pair<int, const char*> cases[] = {
        {400, "Operation failed - $/App/a.txt"},
        {401, "No such file or project: $/App/a.txt"},
        {404, "Error in message format - missing header"},
        {405, "Invalid Label: v1"},
        {421, "Operation failed - You do not have the required permissions for $/App/a.txt"},
        {422, "$/App/a.txt is pinned to a specific version."},
        {203, "Unrecognized Message: 203"},
        {777, "Unrecognized Message: 777"},
    };
    for (const auto& [code, line] : cases) {
        int failures = 0;
        server.AnswerNext(109, {.code = code});
        Send(requests::Label("$/App", "a.txt", "v1", ""), {.onFailure = [&](const auto&) { ++failures; }});
        EXPECT_THAT(std::exchange(user.failures, {}), ElementsAre(line));
        EXPECT_EQ(failures, 1);
    }
    Send(requests::ReportCurrent("$/App", "a.txt"));

    server.AnswerNextWithBytes(112, "202\r\nResponse-To:999\r\n\r\n300\r\nResponse-To:{id}\r\n\r\n");
    Send(requests::ReportCurrent("$/App", "a.txt"));
    EXPECT_THAT(user.messages, ElementsAre("Response for no message sent!"));
    EXPECT_TRUE(session.IsConnected());
}

TEST_F(SessionTest, AReplyThatIsCutOffOrGarbledIsNotUsed) {
    const QByteArray head = "203\r\nResponse-To:{id}\r\nProject:$/App\r\nFile:a.txt\r\nVersion:1\r\n";
    LogIn();
    server.AnswerNextWithBytes(105, head + "Use-Compression:yes\r\nOriginal-Size:3\r\nContent-Length:3\r\n\r\nbad");
    Send(requests::GetFile("$/App", "a.txt"));
    ExpectEnded("Error receiving data from server - closing connection");

    server.AddFile("$/App/b.txt", "two");
    LogIn();
    server.DropAfterReplies(1);
    Send(requests::GetProject("$/App", {}));
    ExpectEnded("Server closed connection");
    EXPECT_THAT(Entries(Local("App")), ElementsAre("a.txt"));

    Connect();
    EXPECT_EQ(session.Tree().FindFile("$/App", "a.txt")->localVersion, 1);
}

TEST_F(SessionTest, RepliesWaitForADialogUnderWhichTheConnectionMayBeReplaced) {
    LogIn();
    server.AnswerNext(131, {.code = 424});
    user.duringDialog = [&] {
        const qint64 sent = server.RepliesSent();
        session.Send(requests::GetFile("$/App", "a.txt"));
        ASSERT_TRUE(WaitUntil([&] { return server.RepliesSent() > sent; }));
        for (int turn = 0; turn < 20; ++turn) QCoreApplication::processEvents();
        EXPECT_EQ(Contents(Local("App/a.txt")), "<missing>");

        session.StopOperation();
        ASSERT_TRUE(WaitUntil([&] { return session.IsConnected(); }));
    };
    Send(requests::ListBugs());
    EXPECT_THAT(user.lines, Contains("Re-connect to server successful."));
    EXPECT_EQ(user.loginQuestions.size(), 1U);
    EXPECT_EQ(server.LastRequest(100).Header("Message-ID"), "0");
    EXPECT_EQ(Contents(Local("App/a.txt")), "<missing>");
}

TEST_F(SessionTest, AForgedHeaderNeverLeaves) {
    LogIn();
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(session.Send(requests::Rename("$/App", "a.txt", "b\nPermanent:Yes")));
    Settle();
    EXPECT_EQ(user.messages.size(), 1);
    EXPECT_THAT(server.Requests(114), IsEmpty());
}

TEST_F(SessionTest, ABugTrackerLoginResendsTheWholeRequest) {
    server.AddBug({.id = 7});
    server.SetOptions({.bugLogin = {{"tracker", "pw"}}});
    LogIn();
    const CProtocolMessage request = requests::UpdateBugs({"7", true, false}, "", {{"$/App/a.txt", 1}});
    int failures = 0;
    Send(request, {.onFailure = [&](const auto&) { ++failures; }});
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(server.Requests(132).size(), 1U);

    // The user may take long to answer. Meanwhile nothing is busy, and the cache is free for the other program.
    user.bugLogin = {"tracker", "pw"};
    bool freeWhileAsked = false;
    user.duringDialog = [&] { freeWhileAsked = !session.IsBusy() && CacheIsFree(); };
    Send(request, {.onFailure = [&](const auto&) { ++failures; }});
    EXPECT_TRUE(freeWhileAsked);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(server.Bug(7).resolved);
    EXPECT_EQ(server.LastRequest(132).body, "$/App/a.txt\r\n1");
    EXPECT_EQ(server.LastRequest(132).head.count("Message-ID"), 1);
}

TEST_F(SessionTest, TheTreeFollowsChangesToTheDatabase) {
    LogIn();
    const ProjectTree& tree = session.Tree();
    Send(requests::CreateProject("$/Lib"));
    Send(requests::Move("$/App", "a.txt", "$/Lib"));
    Send(requests::Rename("$/Lib", "a.txt", "b.txt"));
    Send(requests::Move("$/Lib", "", "$/App"));
    EXPECT_FALSE(tree.FindProjectItem("$/Lib"));
    Send(requests::ShareProject("$/App/Lib", "$/", {.newName = "Copy"}));
    EXPECT_TRUE(tree.FindFile("$/Copy", "b.txt")->shared);
    Send(requests::Delete("$/Copy", "b.txt", false));
    EXPECT_FALSE(tree.FindFile("$/Copy", "b.txt"));
    Send(requests::Recover("$/Copy", "b.txt"));
    EXPECT_TRUE(tree.FindFile("$/Copy", "b.txt"));
    EXPECT_THAT(user.failures + user.messages, IsEmpty());
}

// A server that lets a rename or move onto a taken name through leaves the tree two projects, never one of both.
TEST_F(SessionTest, ProjectsOfOneNameInOnePlaceAreNeverMerged) {
    server.AddFile("$/Dest/d.txt", "dest");
    server.AddFile("$/Lib/App/l.txt", "lib");
    LogIn();
    ProjectTree& tree = session.Tree();
    const auto settle = [&](const QString& path, const QString& folder) {
        const ryx::BusyShare busy = session.BeginBusy();
        tree.SetWorkingFolder(path, HomePath(folder));
        tree.FindProjectItem(path)->EnsureFile(folder).localVersion = 1;
    };
    settle("$/App", "app");
    settle("$/Dest", "dest");
    settle("$/Lib/App", "lib");
    for (const auto& request : {requests::Rename("$/App", "", "DEST"), requests::Move("$/App", "", "$/Lib")}) {
        server.AnswerNext(request.code == Code::Rename ? 114 : 129, {.code = 300});
        Send(request);
    }
    for (const auto& [path, folder] : {std::pair{"$/App", "app"}, {"$/Dest", "dest"}, {"$/Lib/App", "lib"}}) {
        EXPECT_EQ(tree.GetProjectWorkingFolder(path), HomePath(folder)) << path;
        const CFileRecord* file = tree.FindFile(path, folder);
        EXPECT_TRUE(file && file->localVersion == 1) << path;
    }
    EXPECT_EQ(tree.FindProjectItem("$/")->Children().size(), 3);
}

TEST_F(SessionTest, AProjectTreeThatBreaksOffRemovesNothing) {
    server.AddFile("$/App/Lib/b.txt", "two");
    LogIn();
    const ProjectTree& tree = session.Tree();
    session.Tree().SetWorkingFolder("$/App/Lib", HomePath("lib"));
    for (const QByteArray body : {"$/\r\n", "$/\r\nApp\r\n", "$/\r\nNew\r\n\r\nApp\r\n\r\n", "App\r\n"}) {
        server.AnswerNext(101, {.code = 201, .body = body});
        session.RequestProjectTree(body.startsWith("App") ? "$/App" : "$/");
        Settle();
        EXPECT_EQ(tree.GetProjectWorkingFolder("$/App/Lib"), HomePath("lib")) << body.constData();
    }
    EXPECT_TRUE(tree.FindProjectItem("$/New"));
    EXPECT_THAT(user.failures, ElementsAre("Operation failed - $/", "Operation failed - $/", "Operation failed - $/",
                                           "Operation failed - $/App"));

    // Once reloaded from the cache as well.
    Connect();
    EXPECT_EQ(session.Tree().GetProjectWorkingFolder("$/App/Lib"), HomePath("lib"));

    server.AnswerNext(101, {.code = 201, .body = "$/\r\nApp\r\n\r\n\r\n"});
    session.RequestProjectTree("$/");
    Settle();
    EXPECT_FALSE(tree.FindProjectItem("$/App/Lib"));
}

}  // namespace
}  // namespace ryx
