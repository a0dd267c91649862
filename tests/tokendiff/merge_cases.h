#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <vector>

#include <QByteArrayList>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// Three-way merges beside runs of equal lines, for each program that merges: cases whose right merge is known, and
// random ones checked against diff3 and git merge-file.
namespace merge_cases {

struct Inputs {
    QByteArray original;
    QByteArray modified;
    QByteArray latest;
};

inline QByteArray Text(const QByteArrayList& lines) {
    QByteArray text;
    for (const QByteArray& line : lines) text += line + "\r\n";
    return text;
}

struct KnownMerge {
    Inputs inputs;
    QByteArray merged;
};

// Each side's comparison with the original could place its change at another line of the run.
inline std::vector<KnownMerge> ChangesBesideRuns() {
    const QByteArrayList braces{"a0", "}", "}", "}", "}", "}", "}", "}", "}", "z0"};
    QByteArrayList mineInBraces = braces;
    mineInBraces[6] = "mine();";
    QByteArrayList oneBraceLess = braces;
    oneBraceLess.removeAt(1);
    return {
        {{Text({"x;", "x;", "x;", "x;", "x;"}), Text({"mine();", "x;", "x;", "x;", "x;"}),
          Text({"x;", "x;", "x;", "theirs();", "x;"})},
         Text({"mine();", "x;", "x;", "theirs();", "x;"})},
        {{Text(braces), Text(mineInBraces), Text(oneBraceLess)},
         Text({"a0", "}", "}", "}", "}", "}", "mine();", "}", "z0"})},
        {{Text({"x;", "x;", "x;", "x;", "return 0;"}), Text({"mine();", "x;", "x;", "x;", "return 0;"}),
          Text({"x;", "x;", "x;", "return 0;"})},
         Text({"mine();", "x;", "x;", "return 0;"})},
    };
}

// A short text whose lines repeat in runs, and two sides that each make a few edits, every one at least two lines from
// any other: a line changed, dropped or added, and an added line their own or one of a run.
inline Inputs RandomEditsBesideRuns(std::mt19937& random) {
    static const QByteArrayList kRunLines{"x;", "}", "", "break;", "    }", "0, 0, 0,"};
    QByteArrayList original;
    const qsizetype size = 6 + random() % 19;
    for (int serial = 1; original.size() < size; ++serial) {
        if (random() % 2) {
            original += "line" + QByteArray::number(serial) + ";";
        } else {
            const QByteArray& line = kRunLines[random() % kRunLines.size()];
            for (int count = 2 + random() % 6; count > 0; --count) original += line;
        }
    }
    std::vector<qsizetype> places;
    const std::size_t wanted = 2 + random() % 4;
    for (int tries = 0; tries < 50 && places.size() < wanted; ++tries) {
        const qsizetype at = random() % (original.size() + 1);
        if (std::ranges::all_of(places, [&](qsizetype other) { return std::abs(at - other) >= 2; })) {
            places.push_back(at);
        }
    }

    std::array<std::vector<qsizetype>, 2> edits;
    for (std::size_t index = 0; index < places.size(); ++index)
        edits[index < 2 ? index : random() % 2].push_back(places[index]);
    std::array<QByteArrayList, 2> sides{original, original};
    for (std::size_t side = 0; side < sides.size(); ++side) {
        std::ranges::sort(edits[side], std::greater());
        for (const qsizetype at : edits[side]) {
            const QByteArray own = (side == 0 ? "mine" : "theirs") + QByteArray::number(at) + "();";
            switch (at == original.size() ? 2 + random() % 2 : random() % 4) {
                case 0: sides[side][at] = own; break;
                case 1: sides[side].removeAt(at); break;
                case 2: sides[side].insert(at, own); break;
                default: sides[side].insert(at, kRunLines[random() % kRunLines.size()]);
            }
        }
    }
    return {Text(original), Text(sides[0]), Text(sides[1])};
}

// The merge that diff3 and git merge-file both make without a conflict, if they agree on one.
inline std::optional<QByteArray> MergeOfTools(const Inputs& inputs) {
    QTemporaryDir folder;
    const QStringList paths{folder.filePath("mine"), folder.filePath("older"), folder.filePath("yours")};
    const std::array texts{inputs.modified, inputs.original, inputs.latest};
    for (int index = 0; index < paths.size(); ++index) {
        QFile file(paths[index]);
        if (!file.open(QIODevice::WriteOnly) || file.write(texts[index]) != texts[index].size()) return std::nullopt;
    }
    const auto run = [](const QString& program, const QStringList& arguments) -> std::optional<QByteArray> {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            return std::nullopt;
        }
        return process.readAllStandardOutput();
    };
    const std::optional<QByteArray> diff3 = run("diff3", QStringList{"-m"} + paths);
    const std::optional<QByteArray> git = run("git", QStringList{"merge-file", "-p"} + paths);
    return diff3 && diff3 == git ? diff3 : std::nullopt;
}

inline QByteArrayList SortedLines(const QByteArray& text) {
    QByteArrayList lines = text.split('\n');
    std::ranges::sort(lines);
    return lines;
}

struct Tally {
    int agreed = 0;  // Cases where the tools agree on a clean merge.
    int conflicts = 0;
    int sameText = 0;
};

// `merge` gives nothing for a conflict. A clean merge must hold each line as often as the tools' merge does: only where
// within a run of equal lines a change stands is free.
template <typename Merge>
Tally CompareWithTools(Merge merge, unsigned seed, int rounds) {
    std::mt19937 random(seed);
    Tally tally;
    for (int round = 0; round < rounds; ++round) {
        const Inputs inputs = RandomEditsBesideRuns(random);
        const std::optional<QByteArray> theirs = MergeOfTools(inputs);
        if (!theirs) continue;
        ++tally.agreed;
        const std::optional<QByteArray> ours = merge(inputs);
        if (!ours) {
            ++tally.conflicts;
        } else if (*ours == *theirs) {
            ++tally.sameText;
        } else {
            EXPECT_EQ(SortedLines(*ours), SortedLines(*theirs)) << inputs.original.toStdString() << "--\n"
                                                                << inputs.modified.toStdString() << "--\n"
                                                                << inputs.latest.toStdString();
        }
    }
    return tally;
}

// Most cases must have a clean merge to compare, and nearly all must match the tools' text.
inline void ExpectNearlyAllAlike(const Tally& tally, int rounds) {
    EXPECT_GT(tally.agreed, rounds * 3 / 4);
    EXPECT_GE(tally.sameText * 10, tally.agreed * 9) << tally.conflicts << " conflicts";
}

}  // namespace merge_cases
