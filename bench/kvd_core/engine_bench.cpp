#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include <QFileInfo>
#include <QProcess>

#include "bench/kvd_core/load_and_compare.h"
#include "bench/kvd_core/source_text.h"
#include "bench/support/speed_target.h"
#include "platform/folders.h"
#include "tests/kvd/core/diff.h"
#include "tests/kvd/core/random_text.h"

namespace bench {
namespace {

using kvd::Diff;
using kvd::Ok;

constexpr int kMillion = 1'000'000;

QStringList EditedPair(int lines) {
    return Diff::WriteAll({SourceText(lines), SourceText(lines, 1, 25)});
}

// The shortest of the runs, each a process of its own.
double ProgramSeconds(const QString& program, const QStringList& arguments, int exitCode, int runs) {
    return Seconds(
        [&] {
            QProcess process;
            process.setStandardOutputFile(test::HomePath("output"));
            process.start(program, arguments);
            EXPECT_TRUE(process.waitForFinished(-1));
            EXPECT_EQ(process.exitCode(), exitCode);
        },
        runs);
}

double GnuDiffSeconds(const QStringList& arguments, int runs = 3) {
    return ProgramSeconds("diff", arguments, 1, runs);
}

void LoadAndComparePair(const QStringList& paths) {
    EXPECT_TRUE(LoadAndCompare(paths[0].toUtf8(), paths[1].toUtf8()).value_or(false));
}

double LoadSeconds(const QStringList& paths) {
    return Seconds([&] { LoadAndComparePair(paths); });
}

// The two take turns, so that a change in the machine's load meets both. Each measures one run in seconds.
double ShortestAgainstShortest(int rounds, const std::function<double()>& measure,
                               const std::function<double()>& base) {
    std::array<double, 2> best{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    for (int round = 0; round < rounds; ++round) {
        best[0] = std::min(best[0], measure());
        best[1] = std::min(best[1], base());
    }
    return best[0] / best[1];
}

// Each run of either side is a fresh process, as a user who opens two files meets it: none reuses the memory that an
// earlier comparison has left.
double LoadAgainstGnuDiff(const QStringList& paths) {
    const QString ours = platform::ProgramFolder() + "/kvd_first_comparison";
    return ShortestAgainstShortest(
        9, [&] { return ProgramSeconds(ours, paths, 0, 1); }, [&] { return GnuDiffSeconds(paths, 1); });
}

// Lines that mostly repeat, with many changes: where splitting at unique lines would miss the fewest changes.
double RepetitiveAgainstGnuDiff() {
    const auto [before, after] = kvd::TranslationFiles(1700);
    return LoadAgainstGnuDiff(Diff::WriteAll({before, after}));
}

double MemoryAgainstFiles(int lines) {
    const QStringList paths = EditedPair(lines);
    return PeakBytes([&] { LoadAndComparePair(paths); }) /
           double(QFileInfo(paths[0]).size() + QFileInfo(paths[1]).size());
}

QStringList UnrelatedPair(int lines) {
    return {test::WriteFile(test::HomePath("unrelated 1"), SourceText(lines, 1)),
            test::WriteFile(test::HomePath("unrelated 2"), SourceText(lines, 2))};
}

// The edited pair takes a fraction of the time of the unrelated one: it is timed as a run of as many repetitions as
// make up one run of the other. A short run meets a busy machine's load in bursts, where two runs of one length meet it
// alike, and the two take turns.
double UnrelatedAgainstEdited(int lines) {
    const QStringList edited = EditedPair(lines);
    const QStringList unrelated = UnrelatedPair(lines);
    const auto compareUnrelated = [&] { LoadAndComparePair(unrelated); };
    const auto compareEdited = [&] { LoadAndComparePair(edited); };
    const int repetitions = std::max(1, static_cast<int>(Seconds(compareUnrelated) / Seconds(compareEdited)));
    return ShortestAgainstShortest(
        3, [&] { return Seconds(compareUnrelated, 1); },
        [&] {
            return Seconds(
                       [&] {
                           for (int run = 0; run < repetitions; ++run) compareEdited();
                       },
                       1) /
                   repetitions;
        });
}

double ShuffledAgainstEdited() {
    const double edited = LoadSeconds(EditedPair(kMillion));
    const QByteArray text = SourceText(kMillion);
    QByteArrayList lines = text.split('\n');
    std::shuffle(lines.begin(), lines.end(), std::mt19937());
    return LoadSeconds(Diff::WriteAll({text, lines.join('\n')})) / edited;
}

// What a step of synchronised scrolling asks of the engine.
double ScreenfulSeconds(int lines) {
    constexpr int kRows = 60;
    const Diff diff(EditedPair(lines), kFlags, kSimplify);
    const kvd::EnumCallback countRows = [](void* rows, kvd::FragmentKind kind, auto...) {
        return *static_cast<int*>(rows) -= kind == kvd::FragmentKind::EndOfLine;
    };
    return Seconds([&] {
        for (int step = 0; step < 20'000; ++step) {
            const std::uint32_t top = lines - kRows - step % 1000;
            int rows = kRows;
            std::uint32_t id = 0, mark = 0, line = 0;
            Ok(kvd_kvd_enum_from_line(diff, 0, countRows, top, &rows));
            EXPECT_TRUE(diff.Get<bool>(kvd_kvd_get_line_marks, 0, top + kRows / 2, &id, &mark, &mark));
            diff.Get<bool>(kvd_kvd_get_line_of_id, 1, id, &line);
        }
    });
}

double AgainstRecompute(const Diff& diff, const std::function<void()>& work, const std::function<void()>& prepare,
                        const std::function<void()>& restore) {
    const auto timeWork = [&] {
        const double seconds = Seconds(work, 1, prepare);
        if (restore) restore();
        return seconds;
    };
    return ShortestAgainstShortest(15, timeWork,
                                   [&] { return Seconds([&] { Ok(kvd_kvd_recompute(diff, kFlags)); }, 1); });
}

double EditAgainstRecompute(bool timeUndo) {
    const Diff diff(EditedPair(kMillion), kFlags, kSimplify);
    const auto edit = [&] { Ok(kvd_kvd_replace_change(diff, 0, 1, diff.BlockId(101))); };
    const auto undo = [&] { Ok(kvd_kvd_undo(diff)); };
    return timeUndo ? AgainstRecompute(diff, undo, edit, {}) : AgainstRecompute(diff, edit, {}, undo);
}

double MergeAgainstRecompute() {
    constexpr int kLines = 500'000;
    const Diff diff = Diff::Of({SourceText(kLines), SourceText(kLines, 1, 25), SourceText(kLines, 1, 75)}, kFlags);
    EXPECT_GE(diff.Count(kvd::kAdditions) + diff.Count(kvd::kDeletions) + diff.Count(kvd::kChanges), 10'000U);
    return AgainstRecompute(
        diff, [&] { Ok(kvd_kvd_auto_merge(diff, nullptr)); }, {}, [&] { Ok(kvd_kvd_undo(diff)); });
}

double TreesAgainstGnuDiff() {
    constexpr std::uint32_t kFiles = 10'000;
    constexpr std::uint32_t kFolders = 200;
    const QStringList roots{test::HomePath("left"), test::HomePath("right")};
    for (std::uint32_t file = 0; file < kFiles; ++file) {
        const QString name = QString("/folder%1/file%2.cpp").arg(file % kFolders).arg(file);
        test::WriteFile(roots[0] + name, SourceText(150, file));
        test::WriteFile(roots[1] + name, SourceText(150, file, file % 100 == 0 ? 25 : -1));
    }
    const double ours = Seconds([&] {
        KVD_FOLDERDIFF* trees = nullptr;
        Ok(kvd_folderdiff_create(&trees, roots[0].toUtf8(), roots[1].toUtf8(), "obj exe", "CVS", kFlags));
        for (std::uint32_t index = 0; index < kFiles + kFolders; ++index) {
            const char* name = nullptr;
            kvd::FolderStatus status{};
            Ok(kvd_folderdiff_get_entry(trees, index, &name, &name, &status));
        }
        Ok(kvd_folderdiff_destroy(trees));
    });
    return ours / GnuDiffSeconds(QStringList("-rq") + roots);
}

// The memory targets come first: the engine keeps the memory of one comparison for the next, and memory kept from an
// earlier target would not show in a later one's peak.
const SpeedTarget kTargets[] = {
    {"Peak memory for 100,000 lines: against the files' size", 8, [] { return MemoryAgainstFiles(100'000); }},
    {"Peak memory for 1,000,000 lines: against the files' size", 8, [] { return MemoryAgainstFiles(kMillion); }},
    {"Loading and comparing 100,000 lines: against GNU diff", 3,
     [] { return LoadAgainstGnuDiff(EditedPair(100'000)); }},
    {"Loading and comparing 1,000,000 lines: against GNU diff", 3,
     [] { return LoadAgainstGnuDiff(EditedPair(kMillion)); }},
    {"Loading and comparing two translations of 8,600 lines, 3,000 of them changed: against GNU diff", 3,
     RepetitiveAgainstGnuDiff},
    // A fresh process for each run: within one, the targets before move a comparison of a few milliseconds.
    {"Unrelated files of 20,000 lines: against GNU diff", 3, [] { return LoadAgainstGnuDiff(UnrelatedPair(20'000)); }},
    {"Unrelated files of 1,000,000 lines: against an edited pair", 50, [] { return UnrelatedAgainstEdited(kMillion); }},
    {"1,000,000 lines and the same shuffled: against an edited pair", 50, ShuffledAgainstEdited},
    {"A screenful, its marks and a line of an id near the end of 1,000,000 lines: against 10,000", 3,
     [] { return ScreenfulSeconds(kMillion) / ScreenfulSeconds(10'000); }},
    {"One block edit in 1,000,000 lines: against a recompute", 1.2, [] { return EditAgainstRecompute(false); }},
    {"One undo in 1,000,000 lines: against a recompute", 1.2, [] { return EditAgainstRecompute(true); }},
    {"An automatic merge of 10,000 hunks: against a recompute", 3, MergeAgainstRecompute},
    {"Comparing two trees of 10,000 files and reading every entry: against diff -rq", 1.5, TreesAgainstGnuDiff},
};

}  // namespace
}  // namespace bench
