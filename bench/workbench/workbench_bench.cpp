#include <algorithm>

#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QProcess>

#include "bench/support/speed_target.h"
#include "tests/client/workbench/fixture/workbench.h"

namespace ryx {
namespace {

using namespace test;
using bench::Seconds;
using bench::SpeedTarget;

class Client : public Workbench {
public:
    Client() {
        server.SetOptions({.logRequests = false});
        app.settings.Set(kUseCompression, false);
        app.settings.Set(kRecurseProjects, true);
    }

    // Files of varied names in the root, which is then shown.
    void OpenWithFiles(int files) {
        for (int i = 0; i < files; ++i) server.AddFile(QString("$/f%1.txt").arg(i * 7919 % files), "x");
        Open();
    }

    // Each run gets a new folder: a file system is slow to reuse what has just been deleted.
    void NextFolder() {
        QDir().mkpath(folder = HomePath(QString("%1-%2").arg(server.Port()).arg(++runs_)));
        const BusyShare busy = Session().BeginBusy();
        Session().Tree().SetWorkingFolder("$/", folder);
    }

    double SecondsToGet() {
        return Seconds([this] { Run(Command::GetLatestVersion); }, 3, [this] { NextFolder(); });
    }

    QString folder;

private:
    int runs_ = 0;
};

void OpenWithTree(Client& client) {
    for (int i = 0; i < 10'000; ++i) {
        client.server.AddFile(QString("$/p%1/f%2.txt").arg(i / 100).arg(i), QByteArray(8192, char('a' + i % 26)));
    }
    client.Open();
}

double Growth(const std::function<double(Client&)>& seconds) {
    const auto secondsFor = [&](int files) {
        Client client;
        client.OpenWithFiles(files);
        return seconds(client);
    };
    const double few = secondsFor(5'000);
    return secondsFor(50'000) / few;
}

const SpeedTarget kGet("Get 10,000 files of 8 KB recursively with the window open: against tar x", 6, [] {
    Client client;
    OpenWithTree(client);
    const double ours = client.SecondsToGet();
    EXPECT_EQ(Entries(client.folder + "/p99").size(), 100);

    const QString archive = HomePath("tree.tar");
    EXPECT_EQ(QProcess::execute("tar", {"cf", archive, "-C", client.folder, "."}), 0);
    return ours / Seconds(
                      [&] {
                          QProcess::execute("tar", {"xf", archive, "-C", client.folder});
                      },
                      3, [&] { client.NextFolder(); });
});

const SpeedTarget kPause("The window's longest pause in that get: against the whole get", 0.25, [] {
    Client client;
    OpenWithTree(client);
    QElapsedTimer sinceTurn;
    qint64 longest = 0;
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] { longest = std::max(longest, sinceTurn.restart()); });
    turn.start(1);
    sinceTurn.start();
    const double whole = Seconds([&] { client.Run(Command::GetLatestVersion); }, 1);
    return double(std::max(longest, sinceTurn.elapsed())) / 1000 / whole;
});

const SpeedTarget kShow("Show a project and sort it by each column: 50,000 files against 5,000", 15, [] {
    return Growth([](Client& client) {
        client.NextFolder();
        client.Run(Command::GetLatestVersion);
        return Seconds(
            [&] {
                client.List().Files().ShowProject("$/", "ann");
                client.List().selectAll();
                for (int column = 0; column < kFileColumnCount; ++column) {
                    emit client.List().header()->sectionClicked(column);
                    client.Frame().repaint();
                }
            },
            5, [&] { client.List().Files().ShowProject({}, {}); });
    });
});

const SpeedTarget kGetShown("Get the shown project file by file, sorted by status: 50,000 against 5,000", 15, [] {
    return Growth([](Client& client) {
        emit client.List().header()->sectionClicked(int(FileColumn::Status));
        const double seconds = client.SecondsToGet();
        EXPECT_EQ(client.Status("f4999.txt"), "");
        return seconds;
    });
});

}  // namespace
}  // namespace ryx
