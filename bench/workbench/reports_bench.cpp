#include <QHeaderView>

#include "bench/support/speed_target.h"
#include "tests/client/workbench/fixture/workbench.h"

namespace ryx {
namespace {

using namespace test;
using bench::Seconds;
using bench::SpeedTarget;

constexpr int kRuns = 5;

double RowGrowth(const std::function<double(Workbench&, int rows)>& seconds) {
    const auto secondsFor = [&](int rows) {
        Workbench client;
        client.server.SetOptions({.logRequests = false});
        return seconds(client, rows);
    };
    const double few = secondsFor(5'000);
    return secondsFor(50'000) / few;
}

// Goes through the whole list as a user would, and closes it.
void Browse(QDialog& dialog, int rows) {
    auto& list = *dialog.findChild<CSelListCtrl*>();
    EXPECT_EQ(list.model()->rowCount(), rows);
    list.selectAll();
    list.scrollToBottom();
    list.header()->setSortIndicator(0, Qt::SortOrder(!list.header()->sortIndicatorOrder()));
    dialog.grab();
    dialog.close();
}

double SecondsToSearch(Workbench& client, int rows, const QString& statusWord, const QString& box) {
    for (int i = 0; i < rows; ++i) {
        const QString path = QString("$/p%1/f%2.txt").arg(i % 10).arg(i * 7919 % rows);
        client.server.AddFile(path, "x");
        client.server.CheckOut(path);
    }
    client.Open();
    return Seconds(
        [&] {
            ExpectDialog("statusSearchDlg", [&](QDialog& dialog) {
                Choose(dialog, "status", statusWord);
                Click(dialog, box);
                Accept(dialog);
            });
            client.Run(Command::StatusSearch);
            Browse(client.OpenDialog("searchResultsDlg"), rows);
        },
        kRuns);
}

const SpeedTarget kHistory("Fetch and browse a file's history: 50,000 versions against 5,000", 15, [] {
    return RowGrowth([](Workbench& client, int rows) {
        client.server.AddFile("$/a.txt", "x");
        for (int i = 1; i < rows; ++i) client.server.CheckIn("$/a.txt", QByteArray::number(i), "bob", "One\nTwo");
        client.Open();
        client.SelectFiles({"a.txt"});
        return Seconds(
            [&] {
                client.Run(Command::ShowHistory);
                Browse(client.OpenDialog("historyDlg"), rows);
            },
            kRuns);
    });
});

const SpeedTarget kMissing("Search refreshed lists by status and browse the results: 50,000 against 5,000", 15, [] {
    return RowGrowth(
        [](Workbench& client, int rows) { return SecondsToSearch(client, rows, "Missing", "refreshFirst"); });
});

const SpeedTarget kCheckedOut("Search the server for check-outs and browse the results: 50,000 against 5,000", 15, [] {
    return RowGrowth(
        [](Workbench& client, int rows) { return SecondsToSearch(client, rows, "Checked Out", "allUsers"); });
});

}  // namespace
}  // namespace ryx
