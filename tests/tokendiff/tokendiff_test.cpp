#include "tokendiff/tokendiff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace tokendiff {
namespace {

using Sequence = std::vector<Token>;

// One token for each character. A hunk reads as its kind and its text in each sequence.
std::string Describe(const std::vector<std::string>& texts) {
    std::vector<Sequence> tokens;
    tokens.reserve(texts.size());
    for (const std::string& text : texts) tokens.emplace_back(text.begin(), text.end());

    std::string result;
    for (const Hunk& hunk :
         texts.size() == 2 ? Compare(tokens[0], tokens[1]) : Compare(tokens[0], tokens[1], tokens[2])) {
        result += "=MLB!"[static_cast<int>(hunk.kind)];
        for (std::size_t i = 0; i < texts.size(); ++i) {
            result += (i == 0 ? "(" : ",") + texts[i].substr(hunk.ranges[i].start, hunk.ranges[i].length);
        }
        result += ')';
    }
    return result;
}

TEST(TokenDiff, NamesEveryKindOfHunk) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"", ""}, ""},
        {{"ab", "ab"}, "=(ab,ab)"},
        {{"", "ab"}, "M(,ab)"},
        {{"abcde", "axcef"}, "=(a,a)M(b,x)=(c,c)M(d,)=(e,e)M(,f)"},
        {{"", "", ""}, ""},
        {{"abcde", "axcde", "abcd"}, "=(a,a,a)M(b,x,b)=(cd,cd,cd)L(e,e,)"},
        {{"abc", "axc", "axc"}, "=(a,a,a)B(b,x,x)=(c,c,c)"},
        {{"ab", "xb", "yb"}, "!(a,x,y)=(b,b,b)"},
        {{"", "x", "y"}, "!(,x,y)"},
    };
    for (const auto& [texts, expected] : cases) EXPECT_EQ(Describe(texts), expected);
}

// Expects the hunks to cover every sequence and to tell the truth. Returns the number of common tokens.
std::size_t CheckComparison(const std::vector<Sequence>& tokens) {
    const bool three = tokens.size() == 3;
    std::array<std::size_t, 3> covered{};
    std::size_t common = 0;
    for (const Hunk& hunk : three ? Compare(tokens[0], tokens[1], tokens[2]) : Compare(tokens[0], tokens[1])) {
        std::array<Tokens, 3> slices;
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            EXPECT_EQ(hunk.ranges[i].start, covered[i]);
            covered[i] = hunk.ranges[i].End();
            slices[i] = Tokens(tokens[i]).subspan(hunk.ranges[i].start, hunk.ranges[i].length);
        }
        using enum HunkKind;
        const auto same = [&](int a, int b) { return std::ranges::equal(slices[a], slices[b]); };
        EXPECT_TRUE((hunk.kind != Common && hunk.kind != Latest) || same(0, 1));
        EXPECT_TRUE((hunk.kind != Common && hunk.kind != Modified) || !three || same(0, 2));
        EXPECT_TRUE(hunk.kind != BothAlike || same(1, 2));
        if (hunk.kind == Common) common += slices[0].size();
    }
    for (std::size_t i = 0; i < tokens.size(); ++i) EXPECT_EQ(covered[i], tokens[i].size());
    return common;
}

Sequence RandomSequence(std::mt19937& random, std::size_t length, Token alphabet) {
    Sequence sequence(length);
    for (Token& token : sequence) token = random() % alphabet;
    return sequence;
}

Sequence Repeated(const Sequence& part, std::size_t times) {
    Sequence sequence;
    while (times-- > 0) sequence.insert(sequence.end(), part.begin(), part.end());
    return sequence;
}

TEST(TokenDiff, HunksCoverEverySequenceAndTellTheTruth) {
    std::mt19937 random(1);
    const auto next = [&] { return RandomSequence(random, random() % 9, 3); };
    for (int round = 0; round < 3000 && !HasFailure(); ++round) CheckComparison({next(), next(), next()});
}

TEST(TokenDiff, LongSequencesKeepWhatTheyHaveInCommon) {
    constexpr std::size_t kLength = 30'000;
    constexpr std::size_t kEdits = 100;
    std::mt19937 random(2);
    // Scattered edits, a long insertion, and a token found nowhere else that moves from the front to the back.
    const auto edited = [&](Sequence sequence, std::size_t inserted) {
        for (std::size_t i = 0; i < kEdits; ++i)
            sequence.erase(sequence.begin() + 1 + random() % (sequence.size() - 1));
        const Sequence extra = RandomSequence(random, inserted, 50);
        sequence.insert(sequence.begin() + kLength / 2, extra.begin(), extra.end());
        std::ranges::rotate(sequence, sequence.begin() + 1);
        return sequence;
    };
    std::pair<Sequence, std::size_t> cases[] = {
        {RandomSequence(random, kLength, 1'000'000), 5000},
        {RandomSequence(random, kLength, 50), 5000},
        {RandomSequence(random, kLength, 2), 5000},
        {Repeated(RandomSequence(random, kLength / 4, 1'000'000), 4), 5000},
        {Repeated({1, 2, 3, 4, 5, 6}, kLength / 6), 20},
    };
    for (auto& [original, inserted] : cases) {
        original.front() = 2'000'000;
        EXPECT_GE(CheckComparison({original, edited(original, inserted)}), kLength - 2 * kEdits);
        EXPECT_GE(CheckComparison({original, edited(original, inserted), edited(original, 0)}), kLength - 4 * kEdits);
    }
}

// The library would take too long over these, which have no anchors and too many differences, so they are compared
// piece by piece.
TEST(TokenDiff, LongSequencesWithLittleInCommonAreCoveredToo) {
    std::mt19937 random(3);
    const Sequence original = RandomSequence(random, 30'000, 1'000'000);
    Sequence shuffled = original;
    std::ranges::shuffle(shuffled, random);
    CheckComparison({original, Sequence(original.rbegin(), original.rend()), shuffled});
    CheckComparison({RandomSequence(random, 30'000, 20), RandomSequence(random, 15'000, 20)});
    CheckComparison({{}, original, shuffled});
}

}  // namespace
}  // namespace tokendiff
