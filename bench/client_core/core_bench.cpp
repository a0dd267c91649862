#include <algorithm>

#include <QFile>
#include <QProcess>

#include "bench/support/speed_target.h"
#include "client/core/files/lists.h"
#include "tests/client/core/test_client.h"

namespace ryx {
namespace {

using namespace test;
using bench::Seconds;
using bench::SpeedTarget;

// How much longer ten times the entries take.
double Growth(const std::function<double(int)>& secondsFor) {
    return secondsFor(50'000) / secondsFor(5'000);
}

CProtocolMessage FileListOf(int files) {
    CProtocolMessage reply{Code::FileList};
    for (int i = 0; i < files; ++i) {
        reply.body += "file" + QByteArray::number(i) + ".cpp\r\n3\r\n03/07/2004 14:05\r\n\r\n\r\n";
    }
    return reply;
}

void Apply(const CProtocolMessage& list, ProjectTree& tree) {
    ScriptedUser user;
    tree.InsertProjectPath("$/");
    ApplyFileList({CRyxApp(), tree, user}, list, requests::GetFileList("$/", {.remoteDates = true}), {});
}

const SpeedTarget kReceive("Receive 10,000 files of 8 KB: against tar x", 5, [] {
    TestClient client;
    client.server.SetOptions({.logRequests = false});
    client.app.settings.Set(kUseCompression, false);
    for (int i = 0; i < 10'000; ++i) {
        client.server.AddFile(QString("$/p%1/f%2.txt").arg(i / 100).arg(i), QByteArray(8192, char('a' + i % 26)));
    }
    client.LogIn();

    // Each run gets a new folder: a file system is slow to reuse what has just been deleted.
    int run = 0;
    QString folder;
    const auto nextFolder = [&] { QDir().mkpath(folder = HomePath(QString::number(++run))); };
    const double ours = Seconds([&] { client.Send(requests::GetProject("$/", {.recursive = true})); }, 3,
                                [&] {
                                    nextFolder();
                                    client.session.Tree().SetWorkingFolder("$/", folder);
                                });
    EXPECT_EQ(Entries(folder + "/p99").size(), 100);

    EXPECT_EQ(QProcess::execute("tar", {"cf", HomePath("tree.tar"), "-C", folder, "."}), 0);
    return ours / Seconds([&] { QProcess::execute("tar", {"xf", HomePath("tree.tar"), "-C", folder}); }, 3, nextFolder);
});

const SpeedTarget kApply("Apply a file list: 50,000 entries against 5,000", 15, [] {
    return Growth([](int files) {
        const CProtocolMessage list = FileListOf(files);
        std::optional<ProjectTree> tree;
        return Seconds([&] { Apply(list, *tree); }, 7, [&] { tree.emplace(); });
    });
});

const SpeedTarget kCache("Save and load the cache: 50,000 entries against 5,000", 15, [] {
    return Growth([](int files) {
        ScriptedUser user;
        ProjectTree tree;
        Apply(FileListOf(files), tree);
        ProjectCache writer("srv", QString::number(files), tree, user);
        writer.LoadProjectCache();
        return Seconds(
            [&] {
                writer.Select("$/", true);
                writer.SaveProjectCache();
                ProjectTree loaded;
                EXPECT_TRUE(ProjectCache("srv", QString::number(files), loaded, user).LoadProjectCache());
            },
            7);
    });
});

const SpeedTarget kMatch("Match replies to pending requests: 50,000 against 5,000", 15, [] {
    return Growth([](int requests) {
        return Seconds(
            [&] {
                CPendingRequestList list;
                for (int i = 0; i < requests; ++i) list.AddPendingRequest({requests::KeepAlive()});
                for (int i = requests; i-- > 0;) {
                    EXPECT_TRUE(list.MatchReply({Code::Success, {{"Response-To", QString::number(i)}}}).done);
                }
            },
            7);
    });
});

const SpeedTarget kLargeFile("Receive one file of 256 MB: peak memory against its size", 2.2, [] {
    constexpr qsizetype kSize = 256 << 20;
    TestClient client;
    client.app.settings.Set(kUseCompression, false);
    client.server.AddFile("$/big", QByteArray(kSize, 'x'));
    client.LogIn();
    client.user.progress.clear();

    const double peak = bench::PeakBytes([&] { client.Send(requests::GetFile("$/", "big")); });
    EXPECT_EQ(platform::StatFile(TestClient::Local("big"))->size, kSize);
    EXPECT_EQ(std::ranges::adjacent_find(client.user.progress), client.user.progress.end());
    return peak / kSize;
});

}  // namespace
}  // namespace ryx
