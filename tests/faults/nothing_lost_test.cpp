#include <gmock/gmock.h>

#include <QProcess>

#include "client/core/cache/cache_format.h"
#include "platform/folders.h"
#include "tests/client/core/test_client.h"

namespace {

using namespace test;
using testing::AnyOf;

const QStringList kFiles = {"a", "b"};
const QByteArray kMiddle = QByteArray("an untouched line\r\n").repeated(500);
const QByteArray kBase = "first\r\n" + kMiddle + "last\r\n";
const QByteArray kMine = "mine\r\n" + kMiddle + "last\r\n";
const QByteArray kTheirs = "first\r\n" + kMiddle + "theirs\r\n";
const QByteArray kMerged = "mine\r\n" + kMiddle + "theirs\r\n";

struct Operation {
    const char* name;
    const char* command;
    QByteArray local;   // The working files before it.
    QByteArray remote;  // The latest version before it.
    QByteArray result;  // The working files after it.
    int replies;        // With that to the login.
};

const Operation kGet{"Get", "get", kBase, kTheirs, kTheirs, 4};
const Operation kMerge{"Merge", "get", kMine, kTheirs, kMerged, 6};
const Operation kCheckIn{"CheckIn", "checkin", kMine, kBase, kMine, 3};
const Operation kSave{"Save", "save", kMine, kTheirs, kMerged, 0};

// A fresh home and server on which the operation is about to run.
class Trial {
public:
    explicit Trial(const Operation& operation) : operation_(operation) {
        for (const QString& name : kFiles) server.AddFile("$/" + name, kBase);
        EXPECT_TRUE(Run("checkout"));
        for (const QString& name : kFiles) {
            if (operation.local != kBase) WriteFile(TestClient::Local(name), operation.local);
            if (operation.remote != kBase) server.CheckIn("$/" + name, operation.remote);
        }
        WriteFile(HomePath("base"), kBase);
        WriteFile(HomePath("theirs"), kTheirs);
    }

    void Start(const QString& command, const QStringList& limits = {}) {
        victim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        victim.start(platform::ProgramFolder() + "/fault_victim",
                     QStringList{command, QString::number(server.Port())} + limits);
    }

    bool Run(const QString& command, const QStringList& limits = {}) {
        Start(command, limits);
        EXPECT_TRUE(victim.waitForFinished(-1));
        return victim.exitStatus() == QProcess::NormalExit && victim.exitCode() == 0;
    }

    void ExpectNothingLost() {
        for (const QString& name : kFiles) {
            EXPECT_THAT(Contents(TestClient::Local(name)), AnyOf(operation_.local, operation_.result));
            EXPECT_THAT(server.Contents("$/" + name), AnyOf(operation_.remote, operation_.result));
        }
        ryx::ProjectTree tree;
        EXPECT_TRUE(ryx::ReadCache(Contents(ryx::GetCacheRootFolder() + "/127000000001/database1.ryx"), tree));
        EXPECT_TRUE(TestClient::CacheIsFree());

        // Whatever the cache now believes, the next get must neither take an edit for a clean copy nor give up.
        EXPECT_TRUE(Run("get"));
        for (const QString& name : kFiles) EXPECT_EQ(Contents(TestClient::Local(name)), operation_.result);
    }

    const Sandbox sandbox;
    StandInServer server;
    QProcess victim;

private:
    const Operation& operation_;
};

struct NetworkFault : testing::TestWithParam<Operation> {};
struct DiskFault : testing::TestWithParam<Operation> {};

TEST_P(NetworkFault, TheConnectionIsCutBetweenReplies) {
    for (int replies = 0; replies < GetParam().replies; ++replies) {
        SCOPED_TRACE(replies);
        Trial trial(GetParam());
        trial.server.DropAfterReplies(replies);
        EXPECT_FALSE(trial.Run(GetParam().command));
        trial.ExpectNothingLost();
    }
}

TEST_P(NetworkFault, TheConnectionIsCutInsideAReply) {
    Trial whole(GetParam());
    const qint64 before = whole.server.BytesSent();
    ASSERT_TRUE(whole.Run(GetParam().command));
    const qint64 bytes = whole.server.BytesSent() - before;

    for (const qint64 eighths : {1, 3, 5, 7}) {
        SCOPED_TRACE(eighths);
        Trial trial(GetParam());
        trial.server.DropAfterBytes(bytes * eighths / 8);
        EXPECT_FALSE(trial.Run(GetParam().command));
        trial.ExpectNothingLost();
    }
}

TEST_P(NetworkFault, TheProcessIsKilledBetweenReplies) {
    for (int replies = 0; replies < GetParam().replies; ++replies) {
        SCOPED_TRACE(replies);
        Trial trial(GetParam());
        trial.server.Hold(replies);
        trial.Start(GetParam().command);
        ASSERT_TRUE(WaitUntil([&] { return trial.server.IsHolding(); }));
        trial.victim.kill();
        trial.victim.waitForFinished();
        trial.server.Release();
        trial.ExpectNothingLost();
    }
}

TEST_P(DiskFault, AWriteFailsOrKillsTheProcessHalfWay) {
    // The first size stops even the cache, and the second only a working file.
    for (const char* largestFile : {"20", "4000"}) {
        for (const char* fate : {"fail", "die"}) {
            SCOPED_TRACE(std::string(largestFile) + ' ' + fate);
            Trial trial(GetParam());
            const bool writesLittle = GetParam().local == GetParam().result;
            EXPECT_EQ(trial.Run(GetParam().command, {largestFile, fate}),
                      writesLittle && QString(largestFile) == "4000");
            trial.ExpectNothingLost();
        }
    }
}

const auto kName = [](const auto& info) { return info.param.name; };
INSTANTIATE_TEST_SUITE_P(NothingLost, NetworkFault, testing::Values(kGet, kMerge, kCheckIn), kName);
INSTANTIATE_TEST_SUITE_P(NothingLost, DiskFault, testing::Values(kGet, kMerge, kCheckIn, kSave), kName);

}  // namespace
