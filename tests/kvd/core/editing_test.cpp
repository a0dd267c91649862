#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <random>
#include <utility>

#include <QProcess>

#include "tests/kvd/core/diff.h"
#include "tests/kvd/core/random_text.h"
#include "tests/tokendiff/merge_cases.h"

namespace kvd {
namespace {

using testing::ElementsAre;

std::vector<std::uint32_t> ChangedBlockIds(const Diff& diff) {
    std::vector<std::uint32_t> ids;
    for (std::uint32_t index = 0; index < diff.BlockCount(); ++index) {
        if (diff.GetBlock(0, index).code & kInBlock) ids.push_back(diff.BlockId(index));
    }
    return ids;
}

void Save(const Diff& diff, int document) {
    Ok(kvd_kvd_save(diff, document, Diff::Path(document).toUtf8()));
}

TEST(DiffEditing, EachEditPutsTheLinesWhereItShouldAndIsOneStep) {
    // Block 1 is changed, and block 3 is on the left only.
    const std::pair<std::function<svn_error_t*(const Diff&)>, const char*> cases[] = {
        {[](const Diff& d) { return kvd_kvd_insert_change(d, 0, 1, d.BlockId(1), kBefore); }, "(abx-)"},
        {[](const Diff& d) { return kvd_kvd_insert_change(d, 0, 1, d.BlockId(1), kAfter); }, "(xab-)"},
        {[](const Diff& d) { return kvd_kvd_insert_change(d, 0, 1, d.BlockId(3), kAfter); }, "(x-c)"},
        {[](const Diff& d) { return kvd_kvd_replace_change(d, 0, 1, d.BlockId(1)); }, "(ab-)"},
        {[](const Diff& d) { return kvd_kvd_delete_change(d, 1, d.BlockId(1)); }, "(-)"},
        {[](const Diff& d) { return kvd_kvd_insert_change(d, 1, 0, d.BlockId(3), kAfter); }, "(x-)"},
    };
    for (const auto& [edit, expected] : cases) {
        const Diff diff = Diff::Of({LinesOf("(ab-c)"), LinesOf("(x-)")});
        Ok(edit(diff));
        EXPECT_EQ(diff.Text(0), LinesOf("(ab-c)"));
        EXPECT_EQ(diff.Text(1), LinesOf(expected));
        EXPECT_TRUE(diff.Get<bool>(kvd_kvd_can_undo));
        Ok(kvd_kvd_undo(diff));
        EXPECT_FALSE(diff.Get<bool>(kvd_kvd_can_undo));
        EXPECT_EQ(diff.Text(1), LinesOf("(x-)"));
    }
}

TEST(DiffEditing, ApplyingEveryBlockMakesTheDocumentsEqual) {
    std::mt19937 random(3);
    for (int round = 0; round < 300; ++round) {
        const QByteArrayList texts = RandomTexts(random, 2);
        const Diff diff = Diff::Of(texts, kAnyLineEnd | kInlineChanges);
        const int source = round % 2;
        for (int step = 0; const std::size_t count = ChangedBlockIds(diff).size(); ++step) {
            ASSERT_LT(step, 100);
            Ok(kvd_kvd_replace_change(diff, source, 1 - source, ChangedBlockIds(diff)[random() % count]));
        }
        ASSERT_EQ(diff.Text(0), texts[source]);
        ASSERT_EQ(diff.Text(1), texts[source]);
    }
}

TEST(DiffEditing, UndoAndRedoPassThroughEveryState) {
    std::mt19937 random(4);
    for (int round = 0; round < 200; ++round) {
        std::vector states{RandomTexts(random, 3)};
        const Diff diff = Diff::Of(states[0], kAnyLineEnd | kInlineChanges);
        const auto state = [&] { return QByteArrayList{diff.Text(0), diff.Text(1), diff.Text(2)}; };
        for (int step = 0; step < 8 && diff.BlockCount() > 0; ++step) {
            const int source = random() % 3;
            const int target = (source + 1 + random() % 2) % 3;
            const Block block = diff.GetBlock(target, random() % diff.BlockCount());
            const int choice = random() % 4;
            if (choice == 0 && block.firstLine < block.endLine) {
                Ok(kvd_kvd_delete_change(diff, target, block.beginId));
            } else if (choice == 1 && diff.Count(kAdditions) + diff.Count(kChanges) > 0) {
                Ok(kvd_kvd_auto_merge(diff, nullptr));
            } else if (choice == 2) {
                Ok(kvd_kvd_replace_change(diff, source, target, block.beginId));
            } else {
                Ok(kvd_kvd_insert_change(diff, source, target, block.beginId, random() % 2));
            }
            states.push_back(state());
        }
        // The step beyond either end does nothing.
        for (auto expected = states.rbegin(); expected != states.rend(); ++expected, Ok(kvd_kvd_undo(diff))) {
            ASSERT_EQ(state(), *expected);
        }
        for (auto expected = states.begin(); expected != states.end(); ++expected, Ok(kvd_kvd_redo(diff))) {
            ASSERT_EQ(state(), *expected);
        }
        EXPECT_FALSE(diff.Get<bool>(kvd_kvd_can_redo));
    }
}

TEST(DiffEditing, TracksWhatIsModifiedAndTellsTheCallbacks) {
    const Diff diff = Diff::Of({LinesOf("a-b"), LinesOf("x-y")});
    std::string log;
    Ok(kvd_kvd_add_change_callback(
        diff, [](void* text, int document) { *static_cast<std::string*>(text) += "c" + std::to_string(document); },
        &log));
    Ok(kvd_kvd_add_modified_callback(
        diff, [](void* text, int document) { *static_cast<std::string*>(text) += "m" + std::to_string(document); },
        &log));
    const auto expect = [&](const char* calls, bool modified) {
        EXPECT_EQ(std::exchange(log, {}), calls);
        EXPECT_EQ(diff.IsModified(1), modified);
        EXPECT_FALSE(diff.IsModified(0));
    };
    const auto edit = [&] { Ok(kvd_kvd_insert_change(diff, 0, 1, ChangedBlockIds(diff).back(), kAfter)); };

    Ok(kvd_kvd_recompute(diff, 0));
    expect("c0c1", false);
    edit();
    expect("c0c1m1", true);
    Save(diff, 1);
    expect("m1", false);
    Ok(kvd_kvd_undo(diff));
    expect("c0c1m1", true);
    Ok(kvd_kvd_redo(diff));
    expect("c0c1m1", false);

    // A new edit drops the saved state for good.
    Ok(kvd_kvd_undo(diff));
    edit();
    expect("c0c1m1c0c1m1", true);
    EXPECT_FALSE(diff.Get<bool>(kvd_kvd_can_redo));
    Ok(kvd_kvd_undo(diff));
    expect("c0c1", true);
}

TEST(AutomaticMerge, AppliesAndCountsAllButConflictsAsOneStep) {
    // Kind k comes k + 1 times, so that no two counters can be mixed up.
    const std::array<QByteArrayList, kMergeCounters> kinds{{
        {"", "x", "", "x"},
        {"", "", "x", "x"},
        {"", "x", "x", "x"},
        {"a", "", "a", ""},
        {"a", "a", "", ""},
        {"a", "", "", ""},
        {"a", "x", "a", "x"},
        {"a", "a", "x", "x"},
        {"a", "X", "x", "x"},
        {"a", "x", "y", "a"},
    }};
    QByteArrayList texts(4);
    for (int kind = 0, place = 0; kind < kMergeCounters; ++kind) {
        for (int i = 0; i <= kind; ++i) {
            const QByteArray tail = QByteArray::number(++place) + "\r\n";
            for (int t = 0; t < texts.size(); ++t)
                texts[t] += tail + (kinds[kind][t].isEmpty() ? "" : kinds[kind][t] + tail);
        }
    }
    const Diff diff = Diff::Of(texts.first(3), kAnyLineEnd | kIgnoreCase);
    std::array<std::uint32_t, kMergeCounters> counters{};
    Ok(kvd_kvd_auto_merge(diff, counters.data()));
    EXPECT_THAT(counters, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(diff.Text(0), texts[3]);
    EXPECT_FALSE(diff.Get<bool>(kvd_kvd_can_auto_merge));

    Ok(kvd_kvd_undo(diff));
    EXPECT_EQ(diff.Text(0), texts[0]);
    EXPECT_TRUE(diff.Get<bool>(kvd_kvd_can_auto_merge));
    Ok(kvd_kvd_redo(diff));
    EXPECT_FALSE(diff.Get<bool>(kvd_kvd_can_auto_merge));
}

TEST(AutomaticMerge, ConflictsAloneRecordNothing) {
    const Diff diff = Diff::Of({"a", "x", "y"});
    Ok(kvd_kvd_auto_merge(diff, nullptr));
    EXPECT_TRUE(diff.Get<bool>(kvd_kvd_can_auto_merge));
    EXPECT_FALSE(diff.Get<bool>(kvd_kvd_can_undo));
}

TEST(AutomaticMerge, AgreesWithGitWhereChangesAreApart) {
    std::mt19937 random(5);
    for (int round = 0; round < 40; ++round) {
        const auto lines = [&](int count) {
            QByteArray text;
            while (count-- > 0) text += "line " + QByteArray::number(quint32(random())) + "\r\n";
            return text;
        };
        // Some are so long that they are compared in pieces.
        QByteArrayList texts(3);
        for (int place = round % 10 == 0 ? 3000 : 20; place > 0; --place) {
            const QByteArray before = lines(random() % 4);
            const QByteArray after = lines(random() % 4);
            const QByteArray gap = lines(2) + "}\r\n\r\n" + lines(2);
            const int changedSides = random() % 4;
            for (int t = 0; t < 3; ++t) texts[t] += (changedSides & t ? after : before) + gap;
        }
        const Diff diff = Diff::Of(texts);
        QProcess git;
        git.start("git", {"merge-file", "-p", Diff::Path(1), Diff::Path(0), Diff::Path(2)});
        ASSERT_TRUE(git.waitForFinished(-1));
        ASSERT_EQ(git.exitCode(), 0);

        Ok(kvd_kvd_auto_merge(diff, nullptr));
        Save(diff, 0);
        ASSERT_TRUE(test::Contents(Diff::Path(0)) == git.readAllStandardOutput()) << round;
    }
}

// Nothing where it finds a conflict.
std::optional<QByteArray> AutoMerge(const merge_cases::Inputs& inputs) {
    const Diff diff = Diff::Of({inputs.original, inputs.modified, inputs.latest});
    std::array<std::uint32_t, kMergeCounters> counters{};
    Ok(kvd_kvd_auto_merge(diff, counters.data()));
    if (counters.back() > 0) return std::nullopt;
    Save(diff, 0);
    return test::Contents(Diff::Path(0));
}

TEST(AutomaticMerge, TakesEachSidesChangesOnceBesideRunsOfEqualLines) {
    for (const auto& [inputs, merged] : merge_cases::ChangesBesideRuns()) EXPECT_EQ(AutoMerge(inputs), merged);

    constexpr int kRounds = 300;
    merge_cases::ExpectNearlyAllAlike(merge_cases::CompareWithTools(AutoMerge, 33, kRounds), kRounds);
}

}  // namespace
}  // namespace kvd
