#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <future>

#include <QLabel>
#include <QLineEdit>
#include <QTcpServer>

#include "scc/session/blocking_socket.h"
#include "tests/scc/ide_test.h"
#include "tests/support/proxy.h"
#include "tests/support/sockets.h"
#include "tests/support/wait.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class SccConnection : public IdeTest {
protected:
    void ExpectConnectDialog() {
        ExpectDialog("connectDlg", [this](QDialog& dialog) {
            Type(dialog, "server", server.Host());
            Type(dialog, "port", QString::number(server.Port()));
            Accept(dialog);
        });
    }

    static void ExpectLogin(const QString& presetUser, const QString& user, const QString& password) {
        ExpectDialog("loginDlg", [=](QDialog& dialog) {
            EXPECT_EQ(Child<QLineEdit>(dialog, "userName").text(), presetUser);
            Type(dialog, "userName", user);
            Type(dialog, "password", password);
            Accept(dialog);
        });
    }

    static void SelectProject(QDialog& dialog, int row) {
        auto& view = Child<QTreeView>(dialog, "projects");
        view.setCurrentIndex(view.model()->index(row, 0, view.model()->index(0, 0)));
    }
};

TEST_F(SccConnection, ANewUserChoosesAServerAProjectAndAFolder) {
    for (const QString& name : Settings().Names()) Settings().Remove(name);
    Load();
    host->auxPath.Set("");
    host->project.Set("$/Elsewhere/Tool");
    ExpectConnectDialog();
    ExpectLogin("", "bob", "secret");
    ExpectDialog("projectBrowseDlg", [&](QDialog& dialog) {
        EXPECT_EQ(host->auxPath.Text(), AuxPath().toStdString());
        server.AddProject("$/Later");
        Click(dialog, "refresh");
        SelectProject(dialog, 1);
        EXPECT_EQ(Child<QLabel>(dialog, "selectedProject").text(), "$/Later");

        server.AnswerNext(101, {401});
        ExpectMessage("Project tree update failed.");
        Click(dialog, "refresh");
        // A name that would climb out of the chosen project keeps the dialog open.
        Type(dialog, "projectName", "../x");
        ExpectMessage("Illegal project name");
        Accept(dialog);
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), &Child(dialog, "projectName"));
        Type(dialog, "projectName", "Tool");
        Type(dialog, "folder", HomePath("new"));
        ExpectMessage(HomePath("new") + ": Directory doesn't exist.  Create it?", QMessageBox::Yes);
        Accept(dialog);
    });
    SCCBOOL isNew = true;
    ASSERT_EQ(host->GetProjPath(true, isNew), SCC_OK);
    EXPECT_TRUE(isNew && platform::IsFolder(HomePath("new")));
    EXPECT_EQ(host->user.Text(), "bob");
    EXPECT_EQ(host->project.Text(), "$/Later/Tool");
    EXPECT_EQ(host->folder.Text(), HomePath("new").toStdString());
    EXPECT_EQ(host->auxPath.Text(), AuxPath().toStdString());
    EXPECT_EQ(host->OpenProject(TextOut, SCC_OP_CREATEIFNEW), SCC_OK);
    EXPECT_EQ(server.AcceptedConnections(), 1);

    // The client sees the new server at once. Its defaults differ from the provider's, so they must not be written.
    EXPECT_THAT(Settings().Names(), ElementsAre("Connection0", "Last Server"));
    host.reset();
    EXPECT_THAT(Settings().Names(), ElementsAre("Connection0", "Last Server"));
}

TEST_F(SccConnection, BrowsingOffersRecordedFoldersAndWritesNothingThatDoesNotFit) {
    server.AddProject("$/" + QString(SCC_PRJPATH_LEN - 1, 'x'));
    ASSERT_TRUE(CacheProjectTree(server, HomePath("work")) && platform::CreateFolderPath(Local()));
    Load();
    // Not to be joined to the chosen project, since no new one may be named.
    host->project.Set("$/Old/Tool");
    host->folder.Set("");
    SCCBOOL isNew = false;
    const auto browse = [&](int row, const char* button) {
        ExpectDialog("projectBrowseDlg", [=](QDialog& dialog) {
            EXPECT_FALSE(Child(dialog, "projectName").isEnabled());
            SelectProject(dialog, row);
            if (row == 1) ExpectMessage("Too long for the IDE: $/" + QString(SCC_PRJPATH_LEN - 1, 'x'));
            Click(dialog, button);
        });
        return host->GetProjPath(row == 0, isNew);
    };
    EXPECT_EQ(browse(0, "cancel"), SCC_E_CONNECTIONFAILURE);
    EXPECT_TRUE(WaitUntil([&] { return server.OpenConnections() == 0; }));
    EXPECT_EQ(browse(1, "ok"), kFailed);
    EXPECT_EQ(host->project.Text() + host->user.Text(), "$/Old/Tool");
    EXPECT_EQ(browse(0, "ok"), SCC_OK);
    EXPECT_EQ(host->project.Text(), "$/App");
    EXPECT_EQ(host->folder.Text(), Path());
    EXPECT_FALSE(isNew);
}

TEST_F(SccConnection, AWrongRememberedPasswordOrAnUnreachableServerLeadsToTheDialogs) {
    server.SetOptions({.users = {{"ann", "changed"}, {"bob", "secret"}}});
    ExpectMessage("Invalid password - login failed");
    ExpectConnectDialog();
    ExpectLogin("ann", "ann", "changed");
    Open();

    Load();
    host->auxPath.Set("127.0.0.1:0:Main");
    host->user.Set("bob");
    ExpectMessage("Unable to connect to 127.0.0.1:0");
    ExpectConnectDialog();
    ExpectLogin("bob", "bob", "secret");
    EXPECT_EQ(host->OpenProject(TextOut), SCC_OK);
}

TEST_F(SccConnection, ABadGreetingEndsTheAttempt) {
    const std::pair<const char*, const char*> cases[] = {
        {"250\r\n\r\n", "The Standard Edition client cannot connect to a secure port"},
        {"200\r\n\r\n", "The server you are connecting to has an invalid protocol version for this client"},
        {"411\r\n\r\n", "You are not authorized to use this server"},
        {"no greeting of any kind\r\n", "Unable to connect to server"},
    };
    Load();
    for (const auto& [greeting, message] : cases) {
        server.SetOptions({.greeting = greeting});
        ExpectMessage(message);
        EXPECT_EQ(host->OpenProject(TextOut), SCC_E_ACCESSFAILURE);
    }
}

TEST_F(SccConnection, GoesThroughAProxy) {
    const Proxy proxy(server.Port());
    Set("Use HTTP Proxy", "yes");
    Set("Proxy", "127.0.0.1");
    Set("Proxy Port", QString::number(proxy.Port()));
    OpenWith({"a"});
    EXPECT_EQ(Contents(Local("a")), "a");

    StandInServer forbidden;
    scc::BlockingSocket socket(1min);
    EXPECT_FALSE(socket.Connect({forbidden.Host(), forbidden.Port()}, {{"127.0.0.1", proxy.Port()}}));
    EXPECT_NE(socket.Complaint(), "");
}

// A server whose machine goes down sends nothing more, and only the system's probes can tell that from a slow one.
TEST_F(SccConnection, AConnectionEndsWhenTheServerVanishesWithoutAWord) {
    Open();
    EXPECT_THAT(KeepAliveOfConnectionsTo(server.Port()), ElementsAre(testing::Truly(EndsWhenThePeerVanishes)));

    const Proxy proxy(server.Port());
    Set("Use HTTP Proxy", "yes");
    Set("Proxy", "127.0.0.1");
    Set("Proxy Port", QString::number(proxy.Port()));
    Open();
    EXPECT_THAT(KeepAliveOfConnectionsTo(server.Port()), IsEmpty());
    EXPECT_THAT(KeepAliveOfConnectionsTo(proxy.Port()), ElementsAre(testing::Truly(EndsWhenThePeerVanishes)));
}

TEST_F(SccConnection, AReconnectResumesWithTheInterruptedStep) {
    OpenWith({"a", "b", "c"});
    server.DropAtNext({105, "b"});
    ExpectMessage(kReconnect, QMessageBox::Yes);
    EXPECT_EQ(host->Checkout(Paths({"a", "b", "c"})), SCC_OK);
    EXPECT_THAT(server.RequestCodes(), ElementsAre(106, 105, 106, 105, 100, 105, 106, 105));

    server.DropAtNext({110, "b"});
    server.DropAtNext({110, "c"});
    ExpectMessage(kReconnect, QMessageBox::Yes);
    ExpectDialog(kReconnect, [](QDialog& box) {
        EXPECT_TRUE(CacheIsFree());
        box.close();
    });
    EXPECT_EQ(host->Checkin(Paths({"a", "b", "c"})), SCC_E_ACCESSFAILURE);
    EXPECT_THAT(host->QueryInfo(Paths({"a", "b", "c"})), ElementsAre(kClean, kClean, kMine));
    EXPECT_EQ(server.Version("$/App/a"), 2);

    ExpectMessage(kReconnect, QMessageBox::No);
    EXPECT_EQ(host->Checkin(Paths({"c"})), SCC_E_ACCESSFAILURE);
    EXPECT_EQ(output.last(), "Disconnected from server");
}

TEST_F(SccConnection, OtherCallsGoOnWhileTheReconnectQuestionIsOpen) {
    OpenWith({"a", "b"});
    server.DropAtNext(105);
    std::future<SCCRTN> other;
    ExpectDialog(kReconnect, [&](QDialog& box) {
        EXPECT_EQ(host->Diff(Path("b"), SCC_DIFF_QD_TIME), SCC_OK);
        other = std::async(std::launch::async, [this] { return host->Diff(Path("b"), SCC_DIFF_QD_TIME); });
        EXPECT_TRUE(WaitUntil([&] { return other.wait_for(0s) == std::future_status::ready; }));
        // The call under the question still works on the context.
        EXPECT_EQ(SCC_EXPORT(*host, SccUninitialize)(host->Context()), kFailed);
        box.close();
    });
    EXPECT_EQ(host->Get(Paths({"a"})), SCC_E_ACCESSFAILURE);
    EXPECT_EQ(other.get(), SCC_OK);
}

TEST_F(SccConnection, AProjectThatIsNoDatabasePathIsNeverAskedFor) {
    const struct {
        int32_t flags;
        SCCRTN result;
        int connections;
    } cases[] = {
        {SCC_OP_SILENTOPEN, SCC_E_UNKNOWNPROJECT, 0},
        {0, SCC_E_UNKNOWNPROJECT, 1},
        {SCC_OP_SILENTOPEN | SCC_OP_CREATEIFNEW, SCC_E_COULDNOTCREATEPROJECT, 2},
    };
    Load();
    host->project.Set("App");
    for (const auto& [flags, result, connections] : cases) {
        EXPECT_EQ(host->OpenProject(TextOut, flags), result) << flags;
        EXPECT_EQ(server.AcceptedConnections(), connections) << flags;
    }
    EXPECT_THAT(server.Requests(102), IsEmpty());
    EXPECT_THAT(server.Requests(103), IsEmpty());
}

TEST_F(SccConnection, ALostRefusalDoesNotLetTheRetryOverwriteAColleague) {
    OpenWith({"a"});
    ASSERT_EQ(host->Checkout(Paths({"a"})), SCC_OK);
    server.CheckIn("$/App/a", "theirs");
    server.DropAfterReplies(0);
    ExpectMessage(kReconnect, QMessageBox::Yes);
    ExpectMessage(
        "The connection was lost while checking in $/App/a, and the server now has another version.\n\n"
        "Get the latest version to see whether it holds your changes.");
    EXPECT_EQ(host->Checkin(Paths({"a"})), kFailed);
    EXPECT_EQ(server.Contents("$/App/a"), "theirs");
}

TEST_F(SccConnection, AServerThatHungUpBetweenRequestsIsReported) {
    OpenWith({"a"});
    server.DropConnections();
    ASSERT_TRUE(WaitUntil([&] { return server.OpenConnections() == 0; }));
    ExpectMessage("The connection to the server is closed");
    ExpectMessage(kReconnect, QMessageBox::No);
    EXPECT_EQ(host->Get(Paths({"a"})), SCC_E_ACCESSFAILURE);
}

TEST_F(SccConnection, GarbledAndStrayRepliesAreNotTakenForAnswers) {
    OpenWith({"a"});
    server.AnswerNextWithBytes(105, "203\r\nContent-Length:4\r\nOriginal-Size:9\r\nUse-Compression:yes\r\n\r\nevil");
    ExpectMessage("Error receiving data from server - closing connection");
    ExpectMessage(kReconnect, QMessageBox::Yes);
    EXPECT_EQ(host->Get(Paths({"a"})), SCC_OK);
    EXPECT_EQ(Contents(Local("a")), "a");

    server.AnswerNextWithBytes(114, "300\r\n\r\n300\r\n\r\n");
    EXPECT_EQ(host->Rename(Path("x"), Path("y")), SCC_OK);
    ExpectMessage("Response for no message sent!");
    EXPECT_EQ(host->Remove(Paths({"missing"})), kFailed);
}

TEST_F(SccConnection, StaysUntilTheLastProjectIsClosed) {
    OpenWith({"a"});
    {
        SccHost other(Library().toStdString());
        other.project.Set("$/");
        other.folder.Set(HomePath("work").toStdString());
        ASSERT_EQ(other.OpenProject(TextOut), SCC_OK);
        EXPECT_EQ(other.CloseProject(), SCC_OK);
    }
    EXPECT_EQ(host->Checkout(Paths({"a"})), SCC_OK);
    EXPECT_EQ(server.AcceptedConnections(), 1);
}

TEST(BlockingSocket, SaysWhenThisMachineCanMakeNoConnection) {
    rlimit limits{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limits), 0);
    const rlimit none{.rlim_cur = 0, .rlim_max = limits.rlim_max};
    scc::BlockingSocket socket(1min);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    const bool connected = socket.Connect({"127.0.0.1", 1}, {});
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limits), 0);
    EXPECT_FALSE(connected);
    EXPECT_TRUE(socket.SetUpFailed());
    EXPECT_EQ(socket.Complaint(), "Unable to initialize network connection");
}

TEST(BlockingSocket, GivesUpOnASilentOrVanishedPeer) {
    QTcpServer deaf;
    ASSERT_TRUE(deaf.listen(QHostAddress::LocalHost));
    scc::BlockingSocket socket(1min);
    ASSERT_TRUE(socket.Connect({"127.0.0.1", deaf.serverPort()}, {}));
    socket.SetPatience(10ms);
    EXPECT_FALSE(socket.Receive());
    EXPECT_FALSE(socket.Send(QByteArray(64 << 20, 'x')));

    // Writing to a connection that has been reset would raise SIGPIPE.
    deaf.close();
    std::signal(SIGPIPE, SIG_DFL);
    EXPECT_TRUE(WaitUntil([&] { return socket.HasInput(); }));
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(socket.Send("x"));
}

}  // namespace
}  // namespace test
