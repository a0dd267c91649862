#include "tests/support/server/stand_in_server.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>

#include "platform/folders.h"
#include "tests/support/sandbox.h"
#include "tests/support/wait.h"

namespace test {
namespace {

using testing::ElementsAre;

// The tests write "|" for CR LF.
QByteArray Bytes(QByteArray text) {
    return text.replace("|", "\r\n");
}

// A blocking client that knows no more of the protocol than where a reply ends.
class RawClient {
public:
    explicit RawClient(quint16 port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        const timeval limit{.tv_sec = 60};
        ::setsockopt(socket_.Get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        EXPECT_EQ(::connect(socket_.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }

    RawClient(quint16 port, const QByteArray& user) : RawClient(port) {
        Reply();
        EXPECT_EQ(Ask("100|Protocol-Version:2.0|Database:Main|Username:" + user + "|Password:secret||"),
                  "300|VSS6 Build:yes|Support-Pin-Status:|Support-Bug-Tracking:||");
    }

    void Send(const QByteArray& text) {
        const QByteArray bytes = Bytes(text);
        EXPECT_EQ(::send(socket_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL), bytes.size());
    }

    // Ends in "<closed>" when the stream ends first.
    QByteArray Reply() {
        QByteArray reply;
        bool open = true;
        while (open && !reply.endsWith("\r\n\r\n")) open = Read(reply, 1);
        static const QRegularExpression kLength("Content-Length:(\\d+)");
        open = open && Read(reply, kLength.match(reply).captured(1).toInt());
        return reply.replace("\r\n", "|") + (open ? "" : "<closed>");
    }

    QByteArray Ask(const QByteArray& text) {
        Send(text);
        return Reply();
    }

    // The code of each reply up to the one that ends a stream, with the project, file and version that it names.
    QString Outline(const QByteArray& text) {
        static const QRegularExpression kFile(R"(Project:([^|]*)\|File:([^|]*)\|Version:(\d+))");
        Send(text);
        QStringList outline;
        QByteArray reply;
        do {
            reply = Reply();
            outline << reply.left(3) << kFile.match(reply).capturedTexts().mid(1);
        } while (reply.startsWith("203") || reply.startsWith("304"));
        return outline.join(' ');
    }

private:
    bool Read(QByteArray& into, qsizetype count) {
        if (count == 0) return true;
        QByteArray bytes(count, 0);
        const qsizetype received = ::recv(socket_.Get(), bytes.data(), count, MSG_WAITALL);
        into += bytes.first(std::max<qsizetype>(received, 0));
        return received == count;
    }

    platform::Descriptor socket_;
};

class StandInServerTest : public testing::Test {
protected:
    StandInServerTest() {
        server.SetTime(QDateTime({2004, 3, 7}, {14, 5}));
        server.AddFile("$/App/a.txt", "one", "ann", "First");
        server.Label("$/App", "Beta", "ann", "For testers");
        server.CheckIn("$/App/a.txt", "two", "bob", "Two\nlines");
        server.AddFile("$/App/Lib/b.txt", "b");
    }

    StandInServer server;
    RawClient ann{server.Port(), "ann"};
};

TEST(StandInServerLogin, GreetsAndClosesAfterAWrongPassword) {
    StandInServer server({.databases = {"Main", "Old"}, .aliases = {"", "Archive"}});
    RawClient client(server.Port());
    EXPECT_EQ(client.Reply(), "200|Protocol-Version:2.0|Database Aliases:,Archive|Content-Length:13||Main|Old||");
    EXPECT_EQ(client.Ask("100|Protocol-Version:2.0|Database:Old|Username:ann|Password:x|Message-ID:0||"),
              "403|Response-To:0||");
    EXPECT_EQ(client.Reply(), "<closed>");
}

TEST_F(StandInServerTest, DescribesTheDatabaseInTheseBytes) {
    server.Share("$/App/a.txt", "$/");
    server.Pin("$/a.txt", 1);
    server.CheckOut("$/App/a.txt", "bob", "€5");
    server.Delete("$/App/Lib/b.txt");
    server.AddBug({7, "b", "c", "d", "e", "f", "g", "h", "i", "j", "reporter", "assignee", "m", "n", "o"});

    const std::pair<QByteArray, QByteArray> exchanges[] = {
        {"101|Project:$/|Client-Cookie:New Project|Message-ID:4||",
         "201|Project:$/|Client-Cookie:New Project|Response-To:4|Content-Length:20||$/|App|Lib||||"},
        {"102|Project:$//app/||", "202|Project:$//app/|Content-Length:40||a.txt|2|03/07/2004 14:05|bob|$/App|"},
        {"102|Project:$/|Ignore-Remote-Dates:yes|Send Share Info:yes|Send-Checksum:yes|Send-Pin-Status:||",
         "202|Pin-Status:yes|Send-Checksum:yes|Project:$/|Content-Length:42||a.txt|1|1||bob|$/App|2053932785|2|"},
        {"105|Project:$/|File:A.TXT||",
         "203|Project:$/|File:a.txt|Version:1|Date:03/07/2004 14:05|Locked-By:bob|Locked-Project:$/App|"
         "Content-Length:3||one"},
        {"108|Project:$/App|File:a.txt||",
         "204|Project:$/App|File:a.txt|Content-Length:167||2|bob|03/07/2004 14:05|Two\rlines|||Checked in $/App|"
         "|ann|03/07/2004 14:05||Beta|For testers|Labeled 'Beta'|1|ann|03/07/2004 14:05|First|||Created|"},
        {"117|Project:$/App|From-Date:03/08/2004||", "206|Project:$/App|Content-Length:0||"},
        {"122|Project:$/|Recursive:yes|Search String:BOB||", "207|Project:$/|Content-Length:18||bob|$/App/a.txt|"},
        {"126|Project:$/App|File:a.txt||",
         "208|Project:$/App|File:a.txt|Version:2|Date:03/07/2004 14:05|Locked-By:bob|Locked-Project:$/App|Type:Text|"
         "Size:3|Num-Checkouts:1|Num-Links:2|Content-Length:48||bob|2|03/07/2004 14:05|$/App|\x80"
         "5|$/|$/App|"},
        {"126|Project:$/App/Lib||",
         "208|Version:3|Date:03/07/2004 14:05|Num-Files:0|Num-Deleted-Files:1|Num-Projects:0|Num-Deleted-Projects:0|"
         "Project:$/App/Lib|Content-Length:7||b.txt|"},
        {"131||", "209|Content-Length:59||7|b|c|d|e|f|g|h|i|j|assignee|reporter|m|n|o|"},
        {"123||", "300||"},
    };
    for (const auto& [request, reply] : exchanges) EXPECT_EQ(ann.Ask(request), reply) << request.data();
}

TEST_F(StandInServerTest, CarriesOutOrRefusesEachRequestInTurn) {
    server.AddFile("$/Secret/s.txt", "s");
    server.Deny("$/secret");
    server.SetDeployDirectory("$/App", "/www");

    const std::pair<QByteArray, QString> exchanges[] = {
        {"111|Project:$/|Recursive:yes||", "203 $/App a.txt 2 203 $/App/Lib b.txt 1 300"},
        {"111|Project:$/App|Label:Beta|Recursive:yes||", "203 $/App a.txt 1 300"},
        {"111|Project:$/App|Label:Gamma||", "405"},
        {"125|Project:$/App|File:|Share-Project:$/|New Project Name:Copy|Recursive:yes||",
         "203 $/Copy a.txt 2 203 $/Copy/Lib b.txt 1 300"},
        {"115|Project:$/App||", "203 $/App a.txt 2 304 $/App a.txt 2 300"},
        {"115|Project:$/Copy||", "203 $/Copy a.txt 2 400"},
        {"121|Project:$/Copy|File:a.txt||", "300"},
        {"118|Project:$/Copy|File:a.txt|Version:4||", "406"},
        {"118|Project:$/Copy|File:a.txt|Version:3||", "300 $/Copy a.txt 3"},
        {"106|Project:$/Copy|File:a.txt||", "422"},
        {"107|Project:$/App|File:a.txt||", "302 $/App a.txt 2"},
        {"107|Project:$/App|File:a.txt||", "402"},
        {"103|Project:$//New||", "300"},
        {"103|Project:$/new||", "409"},
        {"104|Project:$/New|File:c.txt|Content-Length:1|Keep-Checked-Out:yes||c", "303 $/New c.txt 1"},
        {"114|Project:$/New|File:c.txt|Name:d.txt||", "300"},
        {"130|Project:$/New|File:d.txt|MoveTo-Project:$/Copy/Lib||", "300"},
        {"129|Project:$/Copy|MoveTo-Project:$/Copy/Lib||", "400"},
        {"129|Project:$/Copy|MoveTo-Project:$/New||", "300"},
        {"113|Project:$/New|Permanent:No||", "300"},
        {"102|Project:$/New||", "401"},
        {"127|Project:$//New||", "404"},
        {"127|Project:/|Project:$//New||", "300"},
        {"113|Project:$/App/Lib|File:b.txt|Permanent:Yes||", "300"},
        {"128|Project:/|Project:$/App/Lib|File:b.txt||", "401"},
        {"120|Project:$/App/Lib||", "300"},
        {"105|Project:$/Secret|File:s.txt||", "421"},
        {"105|Project:$/App||", "404"},
        {"133||", "407"},
    };
    for (const auto& [request, outline] : exchanges) EXPECT_EQ(ann.Outline(request), outline) << request.data();

    EXPECT_THAT(server.Files("$/New/Copy/Lib"), ElementsAre("b.txt", "d.txt"));
    EXPECT_THAT(server.Holders("$/New/Copy/Lib/d.txt"), ElementsAre("ann"));
    EXPECT_THAT(server.Links("$/App/a.txt"), ElementsAre("$/App"));
    EXPECT_THAT(server.Deployed(), ElementsAre("$/App/Lib"));
}

TEST_F(StandInServerTest, RefusesACheckInOverAnUnseenVersionOnce) {
    const QByteArray checkIn = "110|Project:$/App|File:a.txt|Content-Length:4|Keep-Checked-Out:yes||mine";
    ann.Ask("106|Project:$/App|File:a.txt||");
    EXPECT_EQ(RawClient(server.Port(), "bob").Outline("106|Project:$/App|File:a.txt||"), "410");

    server.CheckIn("$/App/a.txt", "three");
    EXPECT_EQ(ann.Outline(checkIn), "419 $/App a.txt 3");
    EXPECT_EQ(ann.Outline(checkIn), "301 $/App a.txt 4");

    server.CheckIn("$/App/a.txt", "five");
    ann.Ask("105|Project:$/App|File:a.txt||");
    EXPECT_EQ(ann.Outline(checkIn), "301 $/App a.txt 6");
    EXPECT_EQ(server.Contents("$/App/a.txt"), "mine");
}

TEST_F(StandInServerTest, CompressesBothWays) {
    const QByteArray tenLetters = QByteArray::fromHex("789c4b4c84010014e103cb");
    const QByteArray head = "104|Project:$/|File:z|Original-Size:10|Content-Length:11|Use-Compression:yes||";
    ann.Ask(head + tenLetters);
    EXPECT_EQ(server.Contents("$/z"), "aaaaaaaaaa");
    EXPECT_EQ(server.LastRequest(104).head, Bytes(head));

    const QByteArray reply = ann.Ask("105|Project:$/|File:z|Use-Compression:yes||");
    EXPECT_TRUE(reply.contains("|Use-Compression:yes|Original-Size:10|Content-Length:"));
    EXPECT_EQ(qUncompress(QByteArray::fromHex("0000000a") + reply.sliced(reply.indexOf("||") + 2)), "aaaaaaaaaa");
}

TEST_F(StandInServerTest, UpdatesBugsAfterTheTrackersLogin) {
    server.SetOptions({.bugLogin = {{"ann", "pw"}}});
    server.AddBug({.id = 7});
    const QByteArray update = "132|Log:Done|Resolve-Bugs:yes|Bug-IDs:7|";
    EXPECT_EQ(ann.Ask(update + "|"), "423||");
    EXPECT_EQ(ann.Ask(update + "Bug-Tracking-Username:ann|Bug-Tracking-Password:pw||"), "300||");
    EXPECT_THAT(server.Bug(7).comments, ElementsAre("Done"));
    EXPECT_EQ(ann.Ask("131||"), "209|Content-Length:0||");
}

TEST_F(StandInServerTest, FollowsAScript) {
    server.AnswerNext({112, "b.txt"}, {400, {}, "No"});
    server.AnswerNextWithBytes(123, Bytes("999|Response-To:{id}||"));
    server.BeforeNext(112, [&] { server.Delete("$/App/a.txt"); });
    server.DropAtNext(103);

    EXPECT_EQ(ann.Outline("112|Project:$/App|File:a.txt||"), "401");
    EXPECT_EQ(ann.Ask("112|File:b.txt|Message-ID:2||"), "400|File:b.txt|Response-To:2|Content-Length:2||No");
    EXPECT_EQ(ann.Ask("123|Message-ID:3||"), "999|Response-To:3||");
    EXPECT_EQ(ann.Ask("123||"), "300||");
    EXPECT_EQ(ann.Ask("103|Project:$/New||"), "<closed>");
    EXPECT_FALSE(server.Exists("$/New"));
    EXPECT_THAT(server.RequestCodes(), ElementsAre(100, 112, 112, 123, 123, 103));
}

TEST_F(StandInServerTest, HoldsAStreamAndCutsItWhereAsked) {
    const QByteArray get = "111|Project:$/|Recursive:yes||";
    server.Hold(1);
    EXPECT_TRUE(ann.Ask(get).endsWith("two"));
    ASSERT_TRUE(WaitUntil([&] { return server.IsHolding(); }));
    EXPECT_EQ(server.RepliesSent(), 2);
    server.DropAfterBytes(7);
    server.Release();
    EXPECT_EQ(ann.Reply(), "203|Pr<closed>");

    RawClient second(server.Port(), "ann");
    server.DropAfterReplies(1);
    EXPECT_EQ(second.Outline(get), "203 $/App a.txt 2 <cl");

    RawClient third(server.Port(), "ann");
    server.Hold();
    third.Send(get);
    ASSERT_TRUE(WaitUntil([&] { return server.IsHolding(); }));
    server.Stop();
    EXPECT_EQ(third.Reply(), "<closed>");
}

TEST_F(StandInServerTest, TakesAnyNumberOfRequestsBeforeTheClientReadsAndStopsWhileItCannotWrite) {
    constexpr int kRequests = 50'000;
    server.AddFile("$/big", QByteArray(8192, 'x'));
    server.ClearRequests();
    ann.Send(("105|Project:$/|File:big|Padding:" + QByteArray(400, ' ') + "||").repeated(kRequests));
    EXPECT_TRUE(WaitUntil([&] { return server.RequestCodes().size() == kRequests; }));
    server.Stop();
}

TEST(SampleServer, RunsItsCommandInAHomeThatLogsIn) {
    const QString script =
        "cp $XDG_CONFIG_HOME/Telvaro/* $XDG_DATA_HOME/Quenmarrow/RYX/servers/127000000001/* ~; exit 3";
    ASSERT_EQ(QProcess::execute(platform::ProgramFolder() + "/sample_server", {HomePath("new"), "sh", "-c", script}),
              3);

    const QSettings settings(HomePath("new/Telvaro.conf"), QSettings::IniFormat);
    EXPECT_EQ(settings.value("Settings/Password0").toString().toLatin1().toHex(), "ae22d88e2b32");
    EXPECT_EQ(Contents(HomePath("new/index.ryx")), Bytes("Sample|database1.ryx|"));
    EXPECT_EQ(Contents(HomePath("new/database1.ryx")),
              Bytes("$$$Version 3.0$$$|$/Ledger/Source|$/|" + HomePath("new/work").toUtf8() +
                    "|Common||||Ledger||Source||||Tests||||||$$$Website||||||"));
}

}  // namespace
}  // namespace test
