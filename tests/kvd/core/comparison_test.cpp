#include <gmock/gmock.h>

#include <utility>

#include "tests/kvd/core/diff.h"

namespace kvd {
namespace {

using testing::ElementsAre;
using enum FragmentKind;

constexpr std::uint32_t kWithRuns = kAnyLineEnd | kInlineChanges;

// Each stretch of one code as "code:text", with < and > for the start and the end of a line.
std::string Runs(const Diff& diff, int document) {
    QString result;
    ChangeCode code = 0;
    for (const Fragment& fragment : diff.Walk(document)) {
        if (fragment.kind != LineStart && fragment.kind != TextRun && fragment.kind != EndOfLine) continue;
        if (std::exchange(code, fragment.code) != fragment.code) result += QString(" %1:").arg(code, 0, 16);
        result += fragment.kind == TextRun ? QString::fromStdU16String(fragment.text)
                                           : QString(fragment.kind == LineStart ? '<' : '>');
    }
    return result.trimmed().toStdString();
}

TEST(DiffComparison, LabelsAndCountsEveryKindOfBlock) {
    const struct {
        QByteArrayList middles;
        std::vector<ChangeCode> codes;
        Count counted;
    } cases[] = {
        {{"abc", "x"}, {0x20000020, 0x20000020}, kChanges},
        {{"a", ""}, {0x20000080, 0x20000040}, kDeletions},
        {{"", "x"}, {0x20000040, 0x20000080}, kAdditions},
        {{"a", "x", "a"}, {0x24000020, 0x28000020, 0x28000001}, kChanges},
        {{"a", "", "a"}, {0x24000080, 0x28000040, 0x28000001}, kDeletions},
        {{"", "x", ""}, {0x24000040, 0x28000080, 0x28000001}, kAdditions},
        {{"a", "a", "x"}, {0x22000020, 0x28000001, 0x28000020}, kChanges},
        {{"a", "a", ""}, {0x22000080, 0x28000001, 0x28000040}, kDeletions},
        {{"", "", "x"}, {0x22000040, 0x28000001, 0x28000080}, kAdditions},
        {{"a", "x", "x"}, {0x26000020, 0x28000020, 0x28000020}, kChanges},
        {{"a", "", ""}, {0x26000080, 0x28000040, 0x28000040}, kDeletions},
        {{"", "x", "x"}, {0x26000040, 0x28000080, 0x28000080}, kAdditions},
        {{"", "x", "y"}, {0x26800040, 0x28800080, 0x28800080}, kConflicts},
        {{"a", "x", "y"}, {0x26800020, 0x28800020, 0x28800020}, kConflicts},
        {{"a", "x", ""}, {0x26c00060, 0x28800020, 0x28800040}, kConflicts},
        {{"a", "", "y"}, {0x26a00060, 0x28800040, 0x28800020}, kConflicts},
    };
    for (const auto& [middles, codes, counted] : cases) {
        SCOPED_TRACE(middles.join('|').toStdString());
        QByteArrayList contents;
        for (const QByteArray& middle : middles) contents.append(LinesOf('(' + middle + ')'));
        const Diff diff = Diff::Of(contents);
        ASSERT_EQ(diff.BlockCount(), 3U);
        for (int which = 0; which < kCountKinds; ++which) EXPECT_EQ(diff.Count(which), which == counted);

        for (int document = 0; document < middles.size(); ++document) {
            std::vector<ChangeCode> expected(5, 1);
            expected.insert(expected.end(), 2 + 3 * middles[document].size(), codes[document]);
            expected.insert(expected.end(), 5, 1);
            expected.push_back(0);
            std::vector<ChangeCode> walked;
            for (const Fragment& fragment : diff.Walk(document)) walked.push_back(fragment.code);
            EXPECT_EQ(walked, expected);
        }
    }
}

TEST(DiffComparison, FlagsDecideWhichLinesAreEqual) {
    const struct {
        const char* left;
        const char* right;
        std::uint32_t flags;
        bool equal;
    } cases[] = {
        {"a b", "a  b", 0, false},
        {"ab", "aB", 0, false},
        {"a \t b  ", "a\tb", kIgnoreWhitespace, true},
        {"\ta", "   a", kIgnoreWhitespace, true},
        {" \t\n", "\n", kIgnoreWhitespace, true},
        {"a b", "ab", kIgnoreWhitespace, false},
        {" a", "a", kIgnoreWhitespace, false},
        {"a", "A", kIgnoreWhitespace, false},
        {"Zéж", "zÉЖ", kIgnoreCase, true},
        {"a", "A ", kIgnoreCase, false},
        {"a  b", "A B ", kIgnoreCase | kIgnoreWhitespace, true},
    };
    for (const auto& [left, right, flags, equal] : cases) {
        const Diff diff = Diff::Of({left, right});
        Ok(kvd_kvd_recompute(diff, flags));
        EXPECT_EQ(diff.Count(kChanges), equal ? 0U : 1U) << left << '|' << right;
    }
}

TEST(DiffComparison, LabelsChangesWithinLines) {
    const struct {
        QByteArrayList contents;
        std::uint32_t simplify;
        std::vector<std::string> runs;
    } cases[] = {
        {{"1abc2d", "3abcd4"},
         0,
         {"60000001:< 60000020:1 60000001:abc 60000080:2 60000001:d>",
          "60000001:< 60000020:3 60000001:abcd 60000080:4 60000001:>"}},
        {{"p1ab2q", "p3ab4q"}, 2, {"60000001:<p 60000020:1ab2 60000001:q>", "60000001:<p 60000020:3ab4 60000001:q>"}},
        {{"1ab2", "3ab4"}, 1, {"60000001:< 60000020:1 60000001:ab 60000020:2 60000001:>"}},
        {{"1\n2", "3\n4"}, 9, {"60000001:< 60000020:1 60000001:>< 60000020:2 60000001:>"}},
        // Whole lines that one side lacks are left as blocks.
        {{"a\nb", "a"}, 0, {"1:<a> 20000080:<b>", "1:<a>"}},
        // These two share the first unit of their pair.
        {{"a😀b", "a😁b"}, 0, {"60000001:<a 60000020:😀 60000001:b>", "60000001:<a 60000020:😁 60000001:b>"}},
        {{"a\2\1b", "a\nb"}, 0, {"60000001:<a 60000020:\2\1 60000001:b>", "60000001:<a 60000020:>< 60000001:b>"}},
        {{"a1", "a2", "a1"},
         0,
         {"60000001:<a 60000020:1 60000001:>", "60000001:<a 60000020:2 60000001:>", "28000001:<a1>"}},
        {{"1a2b", "3a2b", "1ab"},
         0,
         {"60000001:< 60000020:1 60000001:a 60000080:2 60000001:b>",
          "60000001:< 60000020:3 60000001:a 60000002:2 60000001:b>", "60000001:< 60000002:1 60000001:ab>"}},
        {{"1a2", "3a2", "1a4"}, 1, {"60000001:< 60800020:1a2 60000001:>", "60000001:< 60800020:3a2 60000001:>"}},
        {{"a", "a1", "a1"},
         0,
         {"60000001:<a>", "60000001:<a 60000080:1 60000001:>", "60000001:<a 60000080:1 60000001:>"}},
    };
    for (const auto& [contents, simplify, runs] : cases) {
        const Diff diff = Diff::Of(contents, kWithRuns, simplify);
        for (std::size_t document = 0; document < runs.size(); ++document) {
            EXPECT_EQ(Runs(diff, document), runs[document]);
        }
    }
    EXPECT_EQ(Runs(Diff::Of({"a1", "A2"}, kWithRuns | kIgnoreCase), 1), "60000001:<A 60000020:2 60000001:>");
}

TEST(DiffComparison, ALargeRewrittenBlockKeepsItsCodeButALongLineWithOneEditDoesNot) {
    const QByteArray filler(100'000, '-');
    const Diff diff = Diff::Of(
        {"1" + filler + "2\n=\n" + filler + "3" + filler, "4" + filler + "5\n=\n" + filler + "6" + filler}, kWithRuns);
    EXPECT_EQ(QByteArray::fromStdString(Runs(diff, 0)).replace(filler, "-"),
              "20000020:<1-2> 1:<=> 60000001:<- 60000020:3 60000001:->");
}

TEST(DiffComparison, OneWalkSpendsOnlySoMuchOnChangesWithinLines) {
    QByteArrayList contents(2);
    for (int block = 0; block < 40; ++block) {
        for (int side : {0, 1})
            contents[side] += QByteArray(4000, "xy"[side]) + "\nsame " + QByteArray::number(block) + '\n';
    }
    const Diff diff = Diff::Of(contents, kWithRuns);
    const auto pending = [&] { return diff.Get<bool>(kvd_kvd_get_runs_pending, 0); };
    EXPECT_FALSE(pending());
    const Fragments all = diff.Walk(0);
    EXPECT_EQ(all[2].code, 0x60000020U);
    EXPECT_EQ(all.end()[-9].code, 0x20000020U);
    EXPECT_TRUE(pending());
    // A walk that starts there can afford it.
    EXPECT_EQ(diff.Walk(0, 79)[3].code, 0x60000020U);

    // Each walk over the same lines goes on where the one before stopped.
    Fragments complete;
    int walks = 0;
    do {
        ASSERT_LT(++walks, 40);
        complete = diff.Walk(0);
    } while (pending());
    EXPECT_GT(walks, 1);
    EXPECT_EQ(complete.size(), all.size());
    EXPECT_EQ(complete.end()[-9].code, 0x60000020U);
}

TEST(DiffComparison, LinesWithTheSameTextShareTheirIds) {
    const Diff diff = Diff::Of({LinesOf("a-b=c+d"), LinesOf("1-b=3+4"), LinesOf("a-2=3+5")});
    const auto documentsWithLine = [&](int document, std::uint32_t line) {
        std::uint32_t id = 0, mark = 0, at = 0;
        bool found = false;
        Ok(kvd_kvd_get_line_marks(diff, document, line, &id, &mark, &mark, &found));
        std::string result;
        for (int other = 0; other < 3; ++other) {
            Ok(kvd_kvd_get_line_of_id(diff, other, id, &at, &found));
            EXPECT_EQ(at, found ? line : 0);
            if (found) result += std::to_string(other);
        }
        return result;
    };
    const std::pair<std::uint32_t, std::vector<std::string>> cases[] = {
        {1, {"02", "1", "02"}}, {2, {"012", "012", "012"}}, {3, {"01", "01", "2"}},
        {5, {"0", "12", "12"}}, {7, {"0", "1", "2"}},
    };
    for (const auto& [line, sharers] : cases) {
        EXPECT_THAT(sharers,
                    ElementsAre(documentsWithLine(0, line), documentsWithLine(1, line), documentsWithLine(2, line)));
    }
}

}  // namespace
}  // namespace kvd
