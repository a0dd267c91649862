#include "tokendiff/tokendiff.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tokendiff {
namespace {

// One token for each character. A hunk reads as its kind and its text in each sequence.
std::string Describe(const std::vector<std::string>& texts) {
    std::vector<std::vector<Token>> tokens;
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

TEST(TokenDiff, HunksCoverEverySequenceAndTellTheTruth) {
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        std::array<std::vector<Token>, 3> tokens;
        for (auto& sequence : tokens) {
            sequence.resize(random() % 9);
            for (Token& token : sequence) token = random() % 3;
        }
        std::array<std::size_t, 3> covered{};
        for (const Hunk& hunk : Compare(tokens[0], tokens[1], tokens[2])) {
            std::array<Tokens, 3> slices;
            for (std::size_t i = 0; i < 3; ++i) {
                ASSERT_EQ(hunk.ranges[i].start, covered[i]);
                covered[i] = hunk.ranges[i].End();
                ASSERT_LE(covered[i], tokens[i].size());
                slices[i] = Tokens(tokens[i]).subspan(hunk.ranges[i].start, hunk.ranges[i].length);
            }
            using enum HunkKind;
            const auto same = [&](int a, int b) { return std::ranges::equal(slices[a], slices[b]); };
            EXPECT_TRUE((hunk.kind != Common && hunk.kind != Latest) || same(0, 1));
            EXPECT_TRUE((hunk.kind != Common && hunk.kind != Modified) || same(0, 2));
            EXPECT_TRUE(hunk.kind != BothAlike || same(1, 2));
        }
        for (std::size_t i = 0; i < 3; ++i) ASSERT_EQ(covered[i], tokens[i].size());
    }
}

}  // namespace
}  // namespace tokendiff
