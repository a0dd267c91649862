#include <gmock/gmock.h>

#include "client/core/protocol/proxy_tunnel.h"
#include "client/core/protocol/replies.h"
#include "client/core/protocol/reply_reader.h"
#include "client/core/protocol/request_writer.h"
#include "client/core/protocol/requests.h"
#include "client/core/protocol/wire_text.h"
#include "tests/support/printers.h"

namespace ryx {
namespace {

using testing::ElementsAre;

// "hello hello hello" as zlib compresses it.
const QByteArray kDeflated = QByteArray::fromHex(
    "789ccb48cdc9c957c8409000"
    "3a2e067d");

QByteArray Lines(QByteArray text) {
    return text.replace('|', "\r\n");
}

// Nothing when the reader refuses the bytes.
std::optional<std::vector<CProtocolMessage>> ReadAll(QByteArrayView bytes, qsizetype pieceSize) {
    ReplyReader reader;
    std::vector<CProtocolMessage> replies;
    for (qsizetype start = 0; start < bytes.size(); start += pieceSize) {
        QByteArrayView piece = bytes.sliced(start, std::min(pieceSize, bytes.size() - start));
        for (auto event = reader.Read(piece); event != ReplyReader::Event::NeedMore; event = reader.Read(piece)) {
            if (event == ReplyReader::Event::Malformed) return std::nullopt;
            if (event == ReplyReader::Event::ReplyComplete) replies.push_back(reader.TakeReply());
        }
    }
    return replies;
}

TEST(RequestWriter, AppendsTheAutomaticHeadersInOrder) {
    CRyxApp app;
    EXPECT_EQ(FormatRequestHead(requests::KeepAlive(), app, std::nullopt), "123\r\n\r\n");

    app.capabilities.compression = true;
    app.settings.Set(kEndOfLine, word::kUnixEol);
    EXPECT_EQ(FormatRequestHead(requests::CheckOutProject("$/Caf\u00e9 \u20ac", cookie::kCheckoutFiles), app, 7),
              "115\r\nProject:$/Caf\xE9 \x80\r\nClient-Cookie:Checkout Files\r\nUnix-EOL-Marker:yes\r\n"
              "Use-Compression:yes\r\nMessage-ID:7\r\n\r\n");
    EXPECT_FALSE(FormatRequestHead(requests::Login("d", "u", "p"), app, 0).contains("Use-Compression"));
}

TEST(RequestWriter, BuildsEachRequestByteForByte) {
    using namespace requests;
    CRyxApp app;
    app.capabilities.vss6Build = true;
    const Upload upload{"abc", ParseServerDate("03/07/2004 14:05")};
    const std::pair<CProtocolMessage, const char*> cases[] = {
        {Login("Main", "ann", "pw"), "100|Protocol-Version:2.0|Database:Main|Username:ann|Password:pw|"},
        {GetFileList("$/A", ClientFileListOptions(app, cookie::kFetchFiles)),
         "102|Project:$/A|Client-Cookie:Fetch Files|Send-Checkout-Project:|Send Share Info:yes|Support-Pin-Status:|"
         "Send-Pin-Status:|"},
        {AddFile("$/A", "f", upload, "", true, Program::Client),
         "104|Project:$/A|File:f|Mod Time:03/07/2004 14:05|Content-Length:3|Send-Checkout-Project:|"
         "Client-Cookie:Checkout Files|"},
        {GetFile("$/A", "f",
                 {.modTime = true,
                  .cookie = cookie::kMakeWritable,
                  .version = 2,
                  .modifiedFile = ModifiedFileChoice::Overwrite}),
         "105|Project:$/A|File:f|Send-Checkout-Project:|Mod Time:yes|Client-Cookie:Make Writable|Version:2|"
         "Modified File:Overwrite|"},
        {CheckIn("$/A", "f", upload, {.comment = "one\ntwo\r\nthree", .removeLocalCopy = true}),
         "110|Project:$/A|File:f|Mod Time:03/07/2004 14:05|Content-Length:3|Log:one\rtwo\rthree|"
         "Client-Cookie:Remove Local Copy|Keep-Checked-Out:no|Send-Checkout-Project:|"},
        {GetProject("$/A", {.label = "v1", .ignoreRemoteDates = true, .recursive = true}),
         "111|Project:$/A|Label:v1|Ignore-Remote-Dates:yes|Recursive:yes|"},
        {Delete("$/A", "", true), "113|Project:$/A|Permanent:Yes|"},
        {GetProjectHistory("$/A", {.fromDate = "01/02/2003"}),
         "117|Project:$/A|Send-Action:yes|Send Label Comment:yes|Ignore-Files:yes|From-Date:01/02/2003|"},
        {Recover("$/A", "f"), "127|Project:/|Project:$/A|File:f|"},
        {Purge("$/A/B", ""), "128|Project:/|Project:$/A/B|"},
        {ShareProject("$/A", "$/B", {.newName = "C", .branch = true}),
         "125|Project:$/A|File:|Share-Project:$/B|Send-Checkout-Project:|New Project Name:C|Branch After Share:yes|"},
        {Move("$/A", "f", "$/B"), "130|Project:$/A|File:f|MoveTo-Project:$/B|"},
        {UpdateBugs({"1,2", true, true}, "why", {{"$/A/f", 3}}),
         "132|Log:why|Resolve-Bugs:yes|Bug-IDs:1,2|Content-Length:8|Num-Files:1|"},
    };
    for (const auto& [request, head] : cases)
        EXPECT_EQ(FormatRequestHead(request, app, std::nullopt), Lines(head) + "\r\n");
}

TEST(RequestWriter, RefusesWhatTheWireCannotCarry) {
    EXPECT_EQ(WhyUnsendable(requests::Label("$/A", "", "v1", "a\nb")), "");
    EXPECT_NE(WhyUnsendable(requests::Rename("$/A", "f", "g\n\n113")), "");
    const QString reason = WhyUnsendable(requests::Login("d", "u", "\u5bc6hunter2"));
    EXPECT_TRUE(reason.contains("Password") && !reason.contains("hunter2")) << reason;
}

TEST(WireText, EveryByteComesBack) {
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += char(byte);
    EXPECT_EQ(EncodeWireText(DecodeWireText(bytes)), bytes);
    EXPECT_EQ(DecodeWireText("\x80\x93\x9F\xE9"), "\u20ac\u201c\u0178\u00e9");
}

TEST(ReplyReader, ReadsRepliesHoweverTheyAreCut) {
    const QByteArray bytes =
        Lines(
            "300|Date: 5|Time:a:b|Date:6|bare|File:$/App/s\nub|Content-Length:0||203|Content-Length:4||a|b"
            "203|Use-Compression:|Original-Size:17|Content-Length:16||") +
        kDeflated;
    for (const qsizetype pieceSize : {1, 7, 1000}) {
        const auto replies = ReadAll(bytes, pieceSize).value();
        ASSERT_EQ(replies.size(), 3U);
        EXPECT_EQ(replies[0].code, Code::Success);
        EXPECT_EQ(replies[0].Value("Date"), " 5");
        EXPECT_EQ(replies[0].Value("Time"), "a:b");
        EXPECT_EQ(replies[0].Value(""), "bare");
        // Only CR LF ends a line.
        EXPECT_EQ(replies[0].Value("File"), "$/App/s\nub");
        EXPECT_EQ(replies[1].body, "a\r\nb");
        EXPECT_EQ(replies[2].body, "hello hello hello");
    }
}

TEST(ReplyReader, RefusesMalformedReplies) {
    const auto compressed = [](const char* size, const QByteArray& body) {
        return Lines("203|Use-Compression:yes|Original-Size:" + QByteArray(size) +
                     "|Content-Length:" + QByteArray::number(body.size()) + "||") +
               body;
    };
    const QByteArray cases[] = {
        "123456789012",
        "300\r\nName:" + QByteArray(10'000, '\n'),
        "300\r\nName:" + QByteArray(10'000, 'x'),
        Lines("203|Content-Length:-1||"),
        Lines("203|Content-Length:99999999999999999999999||"),
        compressed("16", kDeflated),
        compressed("18", kDeflated),
        compressed("-17", kDeflated),
        compressed("17", kDeflated.chopped(1)),
        compressed("17", kDeflated + "x"),
        compressed("34", kDeflated + kDeflated),
        compressed("17", "not zlib"),
        compressed("17", ""),
    };
    for (const QByteArray& bytes : cases) EXPECT_FALSE(ReadAll(bytes, 5)) << bytes.left(80).toStdString();
}

TEST(ReplyReader, MemoryFollowsWhatHasArrived) {
    ReplyReader reader;
    QByteArrayView bytes = "203\r\nContent-Length:2000000000\r\n\r\nabc";
    while (reader.Read(bytes) != ReplyReader::Event::NeedMore) continue;
    EXPECT_LT(reader.Reply().body.capacity(), 1000);
}

TEST(ProxyTunnel, CollectsTheAnswerAcrossReceives) {
    using enum ProxyTunnel::State;
    const struct {
        QByteArrayList pieces;
        ProxyTunnel::State state;
        QString outcome;
    } cases[] = {
        {{"HT", "TP/1.0 200 OK\r\n\r", "\n200\r\n"}, Open, "200\r\n"},
        {{"200\r\n"}, Open, "200\r\n"},
        {{"HTTP/1.1 407 No\r\n\r\n"},
         Refused,
         "The HTTP Proxy returned:\nError connect to remote server via HTTP proxy"},
        {{"HTTP/1.1 403 No\r\nContent-Length: 6\r\n\r\n", "Den", "ied"}, Refused, "The HTTP Proxy returned:\nDenied"},
        {{"HTTP/1.1 500"}, Waiting, "Error connect to remote server via HTTP proxy"},
    };
    for (const auto& [pieces, expectedState, outcome] : cases) {
        ProxyTunnel tunnel;
        ProxyTunnel::State state = Waiting;
        QByteArray bytes;
        for (const QByteArray& piece : pieces) {
            ASSERT_EQ(state, Waiting);
            state = tunnel.Feed(bytes = piece);
        }
        EXPECT_EQ(state, expectedState);
        EXPECT_EQ(state == Open ? QString(bytes) : tunnel.Refusal(), outcome);
    }
}

TEST(ProxyTunnel, NamesTheServerTheWayAProxyReadsIt) {
    const std::pair<Endpoint, QByteArray> cases[] = {
        {{"srv", 80}, "srv:80"},
        {{"::1", 8080}, "[::1]:8080"},
        {{"b\u00fccher.example", 1}, "xn--bcher-kva.example:1"},
        {{"a\r\nb c", 2}, "a%0D%0Ab%20c:2"},
    };
    for (const auto& [server, target] : cases)
        EXPECT_EQ(ProxyTunnel::ConnectRequest(server), "CONNECT " + target + " HTTP/1.1\r\n\r\n");
}

TEST(Replies, DatabasesFallBackOnTheirOwnNames) {
    const CProtocolMessage greeting{Code::Greeting, {{"Database Aliases", "x,,z"}}, Lines("a|b|c|d||junk|")};
    EXPECT_EQ(ParseDatabases(greeting), (std::vector<DatabaseEntry>{{"a", "x"}, {"b", "b"}, {"c", "z"}, {"d", "d"}}));
}

TEST(Replies, AFileListHasTheLinesThatWereAskedFor) {
    const CProtocolMessage reply{Code::FileList,
                                 {{"Pin-Status", ""}, {"Send-Checksum", ""}},
                                 Lines("a|3|2|03/07/2004 14:05|bob|$/B|-2|2|cut|1|")};
    const auto [entries, pins, complete] =
        ParseFileList(reply, requests::GetFileList("$/A", {.remoteDates = true, .shareInfo = true}));
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_TRUE(pins);
    EXPECT_FALSE(complete);
    const CFileRecord& file = entries[0].record;
    EXPECT_EQ(std::tie(file.remoteVersion, file.pinVersion, file.checkedOutUser, file.checkedOutProject, file.shared),
              std::make_tuple(3, 2, "bob", "$/B", true));
    EXPECT_EQ(FormatServerDate(file.remoteDate.value()), "03/07/2004 14:05");
    EXPECT_EQ(entries[0].checksum, 0xFFFFFFFEU);
}

TEST(Replies, CutOffBodiesGiveTheWholeEntries) {
    const auto history = ParseHistory(Lines("|ann|date||v1|why|Labeled|2|bob|date|a\rb|||Checked in|1|ann|"), true);
    ASSERT_EQ(history.size(), 2U);
    EXPECT_EQ(history[0].comment, "why");
    EXPECT_EQ(history[1].comment, "a\rb");

    const auto bugs = ParseBugs(Lines("1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|"));
    ASSERT_EQ(bugs.size(), 1U);
    EXPECT_EQ(std::tie(bugs[0].assignee, bugs[0].reporter), std::make_tuple("11", "12"));

    EXPECT_THAT(ParseCheckedOutFiles(Lines("bob|$//a|ann|")), ElementsAre(FoundFile{"$/a", "bob"}));
}

TEST(Replies, AFileReplyStaysInsideWhatItsRequestAskedFor) {
    const CProtocolMessage whole = requests::GetProject("$/A", {});
    const CProtocolMessage recursive = requests::GetProject("$/A", {.recursive = true});
    const CProtocolMessage checkOut = requests::CheckOutProject("$/A", cookie::kCheckoutFiles);
    const CProtocolMessage shareFile = requests::ShareFile("$/S", "f", "$/T", false);
    const CProtocolMessage shareProject = requests::ShareProject("$/S", "$/T", {.recursive = true});
    const CProtocolMessage shareAlone = requests::ShareProject("$/P/S", "$/T", {});
    const CProtocolMessage shareRenamed = requests::ShareProject("$/S", "$/T", {.newName = "N", .recursive = true});
    const CProtocolMessage shareRoot = requests::ShareProject("$/", "$/T", {.recursive = true});
    const CProtocolMessage oneFile = requests::GetFile("$/A", "f");
    const struct {
        const CProtocolMessage& request;
        QString project;
        QString file;
        bool answers;
    } cases[] = {
        {whole, "$/a", "x", true},
        {whole, "$/A/Sub", "x", false},
        {whole, "$/B", "x", false},
        {recursive, "$/A/Sub", "x", true},
        {recursive, "$/AB", "x", false},
        {recursive, "$/", "x", false},
        {checkOut, "$/A", "x", true},
        {checkOut, "$/B", "x", false},
        {shareFile, "$/t", "F", true},
        {shareFile, "$/S", "f", true},
        {shareFile, "$/T", "g", false},
        {shareFile, "$/U", "f", false},
        {shareProject, "$/T/S", "x", true},
        {shareProject, "$/T/S/Sub", "x", true},
        {shareProject, "$/S", "x", false},
        {shareProject, "$/TS", "x", false},
        {shareProject, "$/T", "x", false},
        {shareProject, "$/T/Other", "x", false},
        {shareProject, "$/T/SS", "x", false},
        {shareAlone, "$/t/s", "x", true},
        {shareAlone, "$/T/S/Sub", "x", false},
        {shareAlone, "$/T/P", "x", false},
        {shareRenamed, "$/T/N/Sub", "x", true},
        {shareRenamed, "$/T/S", "x", false},
        {shareRoot, "$/T", "x", false},
        {shareRoot, "$/T/Sub", "x", false},
        {oneFile, "$/A", "F", true},
        {oneFile, "$/A", "g", false},
        {requests::GetFileList("$/A", {}), "$/A", "x", false},
    };
    for (const auto& [request, project, file, answers] : cases) {
        const CProtocolMessage reply{Code::FileContents, {{"Project", project}, {"File", file}, {"Version", "1"}}};
        EXPECT_EQ(ParseFileReply(reply, request).has_value(), answers)
            << static_cast<int>(request.code) << ' ' << project << '/' << file;
    }
}

TEST(Replies, AProjectListLeavesOutWhatIsUnsafeOrEndless) {
    const auto list = ParseProjectList(Lines("$/|..|Below|||A|x/y|||B|||"), 0).value();
    EXPECT_THAT(list.refusedNames, ElementsAre("..", "x/y"));
    ASSERT_EQ(list.outline.children.size(), 2U);
    EXPECT_TRUE(list.outline.children[0].children.empty());
    EXPECT_THAT(ParseProjectList(Lines("a|").repeated(100'000), 0)->refusedNames, ElementsAre("a"));
}

}  // namespace
}  // namespace ryx
