#include <algorithm>
#include <limits>
#include <random>

#include <QProcess>
#include <QTableView>

#include "bench/support/speed_target.h"
#include "kvd/kvdmgui/documents/comparison.h"
#include "platform/folders.h"
#include "tests/kvd/kvdm/driver.h"

namespace kvdm {
namespace {

using namespace test;

constexpr int kRuns = 7;

// Two source-like files that differ in every hundredth statement.
QStringList WritePair(int statements, const QByteArray& separator = "\n") {
    QByteArray original, edited;
    for (int i = 0; i < statements; ++i) {
        const QByteArray start = "    total_" + QByteArray::number(i) + " = Combine(first, second, ";
        original += start + "third);" + separator;
        edited += start + (i % 100 == 50 ? "fourth);" : "third);") + separator;
    }
    return {WriteFile(HomePath("original"), original), WriteFile(HomePath("edited"), edited)};
}

void RunToFirstPaint(const QStringList& arguments) {
    QProcess program;
    program.start(platform::ProgramFolder() + "/kvdm_first_paint", arguments);
    EXPECT_TRUE(program.waitForFinished() && program.exitStatus() == QProcess::NormalExit);
}

double StartRatio() {
    const QStringList pair = WritePair(100'000);
    const Application engineStarted;
    const auto compare = [&] {
        const std::uint32_t flags = kvd::kAnyLineEnd | kvd::kIgnoreWhitespace | kvd::kInlineChanges;
        EXPECT_FALSE(kvdmgui::Comparison().Load(pair, flags, kvdmgui::kInlineSimplify.fallback));
    };

    // The three take turns, so that a busy spell of the machine does not fall on one alone.
    double painted = std::numeric_limits<double>::infinity();
    double engine = painted;
    double empty = painted;
    for (int round = 0; round < 3 * kRuns; ++round) {
        painted = std::min(painted, bench::Seconds([&] { RunToFirstPaint(pair); }, 1));
        engine = std::min(engine, bench::Seconds(compare, 1));
        empty = std::min(empty, bench::Seconds([] { RunToFirstPaint({}); }, 1));
    }
    return painted / (engine + 2 * empty);
}

const bench::SpeedTarget kStart("kvdm, start to 100,000 lines painted: against the engine's time plus two empty starts",
                                1, StartRatio);

// Steps back from the far end of the text, and repaints the whole window after each step.
double SecondsToScroll(const QStringList& pair, Qt::Orientation orientation) {
    constexpr int kSteps = 40;
    Application application;
    TopLevelWindow& window = StartKvdm(application, pair);
    kvdmgui::EditWindow& pane = Pane(window, "left");
    const kvdmgui::Viewport& view = pane.View();
    const auto scroll = [&] {
        for (int step = 0; step < kSteps; ++step) {
            if (orientation == Qt::Vertical) pane.ScrollToLine(view.LastFirstLine() - step);
            if (orientation == Qt::Horizontal) pane.ScrollToColumn(view.LastFirstColumn() - step);
            window.update();
            QCoreApplication::processEvents();
        }
    };
    return bench::Seconds(scroll, kRuns);
}

const bench::SpeedTarget kScrollLong("kvdm, a scroll step in 1,000,000 lines with 10,000 changes: against 1,000 lines",
                                     2, [] {
                                         const double small = SecondsToScroll(WritePair(1'000), Qt::Vertical);
                                         return SecondsToScroll(WritePair(1'000'000), Qt::Vertical) / small;
                                     });

const bench::SpeedTarget kScrollWide("kvdm, a scroll step at the end of one line of 1 MB: against 1,000 lines", 2, [] {
    const double small = SecondsToScroll(WritePair(1'000), Qt::Vertical);
    return SecondsToScroll(WritePair(22'000, " "), Qt::Horizontal) / small;
});

// Stretches of 100 long lines, each followed by a short one that both sides share. Of the long lines, some are
// rewritten by either side, one block each and close to the largest that is compared character by character.
constexpr int kStretch = 100;

QStringList WriteRewrittenStretches(int stretches, int rewritten) {
    std::mt19937 random(rewritten);
    const auto letters = [&] {
        QByteArray line(4'000, ' ');
        for (char& letter : line) letter = char('a' + random() % 26);
        return line + "\n";
    };
    QByteArray left, right;
    for (int line = 0; line < stretches * kStretch; ++line) {
        left += letters();
        right += line % kStretch < rewritten ? letters() : left.sliced(left.size() - 4'001);
        left += "same\n";
        right += "same\n";
    }
    return {WriteFile(HomePath("left"), left), WriteFile(HomePath("right"), right)};
}

// Steps to lines never shown before, and paints the window at once.
double SecondsToPaintStretch(int rewritten) {
    Application application;
    TopLevelWindow& window = StartKvdm(application, WriteRewrittenStretches(kRuns + 2, rewritten));
    window.resize(1'200, 2'000);
    QCoreApplication::processEvents();
    kvdmgui::EditWindow& pane = Pane(window, "left");
    EXPECT_LE(pane.View().linesPerPage, 2 * kStretch);
    int stretch = 0;
    return bench::Seconds(
        [&] {
            pane.ScrollToLine(++stretch * 2 * kStretch + 1);
            window.repaint();
        },
        kRuns);
}

const bench::SpeedTarget kRewritten("kvdm, painting 100 lines of 4,000 characters, all rewritten: against 20 of them",
                                    1.5, [] { return SecondsToPaintStretch(kStretch) / SecondsToPaintStretch(20); });

double SecondsToFill(int entries) {
    const QString root = HomePath(QString::number(entries));
    for (int i = 0; i < entries; ++i) {
        for (const char* side : {"left", "right"}) {
            WriteFile(QString("%1/%2/folder%3/file%4.c").arg(root, side).arg(i / 500).arg(i), "");
        }
    }
    Application application;
    TopLevelWindow& window = StartKvdm(application, {root + "/left", root + "/right"});
    const auto& list = Child<QTableView>(window, "folderList");
    const auto toggle = [&] {
        Trigger(window, "hideIdenticalButton");
        QCoreApplication::processEvents();
    };
    const double seconds = bench::Seconds(toggle, kRuns, [&] {
        if (list.model()->rowCount() > 0) toggle();
    });
    EXPECT_EQ(list.model()->rowCount(), entries);
    return seconds;
}

const bench::SpeedTarget kFill("kvdm, filling the folder list with 50,000 entries: against 5,000", 15,
                               [] { return SecondsToFill(50'000) / SecondsToFill(5'000); });

}  // namespace
}  // namespace kvdm
