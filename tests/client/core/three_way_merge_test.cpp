#include "client/core/files/three_way_merge.h"

#include <gtest/gtest.h>

#include "tests/support/sandbox.h"
#include "tests/tokendiff/merge_cases.h"

namespace ryx {
namespace {

using namespace test;
using enum MergeResult;

TEST(ThreeWayMerge, Cases) {
    // '|' is CR LF and '0' a zero byte.
    const auto bytes = [](QByteArray text) { return text.replace('|', "\r\n").replace('0', '\0'); };
    const struct {
        const char* original;
        const char* modified;
        const char* latest;
        MergeResult result;
        const char* output;
    } cases[] = {
        {"a|b", "a|b", "a|b", Identical, "a|b"},
        {"a\nb\n", "a\nb\n", "a\nB", Merged, "a\nB"},
        {"a|b|c|", "A|b|c|", "a|b|C|", Merged, "A|b|C|"},
        {"a|b|c|d|e|", "A|b|X|d|e|", "a|b|X|d|E|", Merged, "A|b|X|d|E|"},
        {"a\n1|b|c\n2|d|e|", "A\n1|b|c\n2|d|e|", "a\n1|b|c\n2|d|E|", Merged, "A\n1|b|c\n2|d|E|"},
        {"a|b|c", "A|b|c", "a|b|c|d", Merged, "A|b|c|d"},
        {"a|b|c", "A|b|c", "a|b|c|", Merged, "A|b|c|"},
        {"a|b|", "a|x|", "a|y|", Conflict, "<missing>"},
        {"a\nb\nc\n", "A\nb\nc\n", "a\nb\nC\n", Conflict, "<missing>"},
        {"a|0|c|", "A|0|c|", "a|0|C|", Conflict, "<missing>"},
    };
    for (const auto& [original, modified, latest, result, output] : cases) {
        SCOPED_TRACE(modified);
        QFile::remove(HomePath("out"));
        EXPECT_EQ(
            merge_three_files(WriteFile(HomePath("o"), bytes(original)), WriteFile(HomePath("m"), bytes(modified)),
                              WriteFile(HomePath("l"), bytes(latest)), HomePath("out")),
            result);
        EXPECT_EQ(Contents(HomePath("out")), bytes(output));
    }
    EXPECT_EQ(merge_three_files(HomePath("o"), HomePath("absent"), HomePath("l"), HomePath("out")), Error);
}

// Nothing for a conflict.
std::optional<QByteArray> Merge(const merge_cases::Inputs& inputs) {
    const QString output = HomePath("out");
    const MergeResult result =
        merge_three_files(WriteFile(HomePath("o"), inputs.original), WriteFile(HomePath("m"), inputs.modified),
                          WriteFile(HomePath("l"), inputs.latest), output);
    EXPECT_TRUE(result == Merged || result == Conflict);
    return result == Merged ? std::optional(Contents(output)) : std::nullopt;
}

TEST(ThreeWayMerge, TakesEachSidesChangesOnceBesideRunsOfEqualLines) {
    for (const auto& [inputs, merged] : merge_cases::ChangesBesideRuns()) EXPECT_EQ(Merge(inputs), merged);

    constexpr int kRounds = 300;
    merge_cases::ExpectNearlyAllAlike(merge_cases::CompareWithTools(Merge, 33, kRounds), kRounds);
}

}  // namespace
}  // namespace ryx
