// Bytes from a server, through the reply reader and every reader of a reply's body.

#include <cstdint>

#include "client/core/model/database_path.h"
#include "client/core/protocol/proxy_tunnel.h"
#include "client/core/protocol/refusals.h"
#include "client/core/protocol/replies.h"
#include "client/core/protocol/reply_reader.h"
#include "client/core/protocol/requests.h"
#include "tests/fuzz/require.h"

namespace {

using namespace ryx;

bool StaysInside(const QString& path) {
    return path.startsWith("/work") && !QString(path + '/').contains("/../");
}

void ReadEveryWay(const CProtocolMessage& reply, ProjectTree& tree) {
    const CProtocolMessage request =
        requests::GetFileList("$/", {.remoteDates = true, .shareInfo = reply.headers.size() % 2 == 1});
    ServerCapabilities capabilities;
    std::ignore = ApplyGreeting(reply, capabilities);
    ParseDatabases(reply);
    ParseFileList(reply, request);
    ParseHistory(reply.body, reply.headers.size() % 2 == 1);
    ParseCheckedOutFiles(reply.body);
    ParseBugs(reply.body);
    ParseProperties(reply, requests::GetProperties("$/", reply.File()), tree, {});
    DescribeRefusal(reply, request, Program::Client);

    if (const auto list = ParseProjectList(reply.body, 0)) tree.RefreshProjects(kRootPath, list->outline);
    if (const auto file = ParseFileReply(reply, request)) {
        Require(StaysInside(platform::JoinPath(tree.ResolveProjectItem(file->project), file->name)));
        tree.InsertProjectPath(file->project);
        if (file->date) FormatLocalDateTime(*file->date);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray received(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ProxyTunnel tunnel;
    if (tunnel.Feed(received) != ProxyTunnel::State::Open) tunnel.Refusal();

    ProjectTree tree;
    tree.InsertProjectPath(kRootPath)->workingFolder = "/work";
    ReplyReader reader;
    constexpr qsizetype kPiece = 13;
    for (qsizetype start = 0; start < received.size(); start += kPiece) {
        QByteArrayView piece = QByteArrayView(received).sliced(start, std::min(kPiece, received.size() - start));
        for (auto event = reader.Read(piece); event != ReplyReader::Event::NeedMore; event = reader.Read(piece)) {
            if (event == ReplyReader::Event::Malformed) return 0;
            if (event == ReplyReader::Event::ReplyComplete) ReadEveryWay(reader.TakeReply(), tree);
        }
    }
    return 0;
}
