#include "tokendiff/tokendiff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "tokendiff/placement.h"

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

// Each case is the texts compared and how the hunks read.
void ExpectDescriptions(std::initializer_list<std::pair<std::vector<std::string>, std::string>> cases) {
    for (const auto& [texts, expected] : cases) EXPECT_EQ(Describe(texts), expected);
}

TEST(TokenDiff, NamesEveryKindOfHunk) {
    ExpectDescriptions({
        {{"", ""}, ""},
        {{"ab", "ab"}, "=(ab,ab)"},
        {{"", "ab"}, "M(,ab)"},
        {{"abcde", "axcef"}, "=(a,a)M(b,x)=(c,c)M(d,)=(e,e)M(,f)"},
        {{"", "", ""}, ""},
        {{"abcde", "axcde", "abcd"}, "=(a,a,a)M(b,x,b)=(cd,cd,cd)L(e,e,)"},
        {{"abc", "axc", "axc"}, "=(a,a,a)B(b,x,x)=(c,c,c)"},
        {{"ab", "xb", "yb"}, "!(a,x,y)=(b,b,b)"},
        {{"", "x", "y"}, "!(,x,y)"},
    });
}

// Each side's change stands at one place within a run of equal tokens, the same whichever side made it: a replacement
// stays whole, and a lone drop or addition goes as far down as it can.
TEST(TokenDiff, BothSidesPlaceAChangeInARunAlike) {
    ExpectDescriptions({
        {{"xxxxx", "mxxxx", "xxxTx"}, "M(x,m,x)=(xx,xx,xx)L(x,x,T)=(x,x,x)"},
        {{"a}}}}}}}}z", "a}}}}}m}}z", "a}}}}}}}z"}, "=(a}}}}},a}}}}},a}}}}})M(},m,})=(},},})L(},},)=(z,z,z)"},
        {{"xxxxR", "mxxxR", "xxxR"}, "M(x,m,x)=(xx,xx,xx)L(x,x,)=(R,R,R)"},
        {{"axxb", "axxxb", "axxb"}, "=(axx,axx,axx)M(,x,)=(b,b,b)"},
        // Whether two sides dropped the same one of several equal tokens, or two of them, nothing tells.
        {{"axxxb", "axxb", "axxb"}, "=(axx,axx,axx)!(x,,)=(b,b,b)"},
        {{"axxb", "axxxb", "axxxb"}, "=(axx,axx,axx)!(,x,x)=(b,b,b)"},
        {{"abababc", "ababc", "ababc"}, "=(abab,abab,abab)!(ab,,)=(c,c,c)"},
        {{"abcb", "ab", "ab"}, "=(ab,ab,ab)B(cb,,)"},
    });
}

// Changes that merely meet are each taken; an addition conflicts with a change that begins where it goes.
TEST(TokenDiff, ChangesOfBothSidesConflictOnlyWhereTheyShareAPart) {
    ExpectDescriptions({
        {{"abcd", "aBcd", "abCd"}, "=(a,a,a)M(b,B,b)L(c,c,C)=(d,d,d)"},
        {{"abcd", "acd", "abd"}, "=(a,a,a)M(b,,b)L(c,c,)=(d,d,d)"},
        {{"abc", "abXc", "aBc"}, "=(a,a,a)L(b,b,B)M(,X,)=(c,c,c)"},
        {{"abc", "abcX", "aB"}, "=(a,a,a)L(bc,bc,B)M(,X,)"},
        {{"abc", "abXc", "abC"}, "=(ab,ab,ab)!(c,Xc,C)"},
        {{"abc", "aXbc", "ac"}, "=(a,a,a)!(b,Xb,)=(c,c,c)"},
        {{"abcd", "ad", "abXcd"}, "=(a,a,a)!(bc,,bXc)=(d,d,d)"},
        {{"abcd", "aBCd", "abCd"}, "=(a,a,a)!(bc,BC,bC)=(d,d,d)"},
    });
}

// Expects the hunks to cover every sequence and to tell the truth. Returns the number of common tokens.
std::size_t CheckHunks(const std::vector<Sequence>& tokens, const std::vector<Hunk>& hunks) {
    const bool three = tokens.size() == 3;
    std::array<std::size_t, 3> covered{};
    std::size_t common = 0;
    for (const Hunk& hunk : hunks) {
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

std::size_t CheckComparison(const std::vector<Sequence>& tokens) {
    return CheckHunks(tokens,
                      tokens.size() == 3 ? Compare(tokens[0], tokens[1], tokens[2]) : Compare(tokens[0], tokens[1]));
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

TEST(TokenDiff, PlacingChangesKeepsTheirNumber) {
    std::mt19937 random(4);
    for (int round = 0; round < 3000 && !HasFailure(); ++round) {
        const std::vector<Sequence> pair{RandomSequence(random, random() % 12, 2),
                                         RandomSequence(random, random() % 12, 2)};
        const std::vector<Hunk> found = Compare(pair[0], pair[1]);
        EXPECT_EQ(CheckHunks(pair, PlaceChanges(pair[0], pair[1], found)), CheckHunks(pair, found));
    }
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
