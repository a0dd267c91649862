#include <gmock/gmock.h>

#include <random>
#include <set>
#include <tuple>

#include "tests/kvd/core/diff.h"
#include "tests/kvd/core/random_text.h"

namespace kvd {
namespace {

using enum FragmentKind;

// The line id, the begin id, the end id and whether the line was found.
auto Marks(const Diff& diff, int document, std::uint32_t line) {
    std::uint32_t id = 9, begin = 9, end = 9;
    bool found = false;
    Ok(kvd_kvd_get_line_marks(diff, document, line, &id, &begin, &end, &found));
    return std::tuple(id, begin, end, found);
}

void ExpectLookupsAgreeWithTheWalk(const Diff& diff, int document) {
    const Fragments all = diff.Walk(document);
    std::set<std::uint32_t> ids;
    std::uint32_t line = 1;
    std::uint32_t blocks = 0;
    Block block;
    for (auto fragment = all.begin(); fragment != all.end(); ++fragment) {
        const Fragments rest(fragment, all.end());
        EXPECT_TRUE(ids.insert(fragment->id).second);
        if (fragment->kind == BlockBegin) {
            block = diff.GetBlock(document, blocks++);
            EXPECT_EQ(std::tie(block.beginId, block.code, block.firstLine),
                      std::tie(fragment->id, fragment->code, line));
        } else if (fragment->kind == BlockEnd) {
            EXPECT_EQ(std::tie(block.endId, block.code, block.endLine), std::tie(fragment->id, fragment->code, line));
        } else if (fragment->kind == LineStart) {
            EXPECT_EQ(Marks(diff, document, line), std::tuple(fragment->id, block.beginId, block.endId, true));
        }

        std::uint32_t value = 0;
        ChangeCode code = 0;
        EXPECT_TRUE(diff.Get<bool>(kvd_kvd_get_line_of_id, document, fragment->id, &value));
        EXPECT_EQ(value, line);
        EXPECT_TRUE(diff.Get<bool>(kvd_kvd_get_block_of_id, document, fragment->id, &value, &code));
        EXPECT_EQ(std::tie(value, code), std::tie(block.beginId, block.code));

        Fragments fromId;
        Ok(kvd_kvd_enum_from_id(diff, document, Collect, fragment->id, &fromId));
        EXPECT_EQ(fromId, rest);
        if (fragment == all.begin() || fragment[-1].kind == EndOfLine) {
            EXPECT_EQ(diff.Walk(document, line), rest);
        }
        if (fragment->kind == EndOfLine) ++line;
    }
    EXPECT_EQ(blocks, diff.BlockCount());
    EXPECT_EQ(line, diff.LineCount(document) + 1);
    EXPECT_TRUE(std::get<bool>(Marks(diff, document, line)));
    EXPECT_EQ(Marks(diff, document, line + 1), std::tuple(0U, 0U, 0U, false));

    // Nothing else is found: neither the ids of other documents nor those of the comparison before.
    for (std::uint32_t id = 0, at = 0; id < *ids.rbegin() + 100; ++id) {
        EXPECT_EQ(diff.Get<bool>(kvd_kvd_get_line_of_id, document, id, &at), ids.contains(id));
    }
}

TEST(DiffFragments, EveryLookupAgreesWithTheWalk) {
    std::mt19937 random(1);
    for (int round = 0; round < 150 && !HasFailure(); ++round) {
        const QByteArrayList texts = RandomTexts(random, 2 + round % 2);
        SCOPED_TRACE(texts.join('|').toStdString());
        const Diff diff = Diff::Of(texts, kAnyLineEnd, round % 3);
        Ok(kvd_kvd_recompute(diff, kInlineChanges));
        for (int document = 0; document < texts.size(); ++document) {
            EXPECT_EQ(diff.Text(document), texts[document]);
            ExpectLookupsAgreeWithTheWalk(diff, document);
        }
    }
}

TEST(DiffFragments, AnEmptyDocumentIsOnlyItsEndAndACallbackCanStopTheWalk) {
    EXPECT_EQ(Diff::Of({"", ""}).Walk(0), (Fragments{{EndOfDocument, 0, 0}}));

    const Diff diff = Diff::Of({"a\nb", "a\nc"});
    for (int wanted = 1; wanted <= 11; ++wanted) {
        int left = wanted;
        const EnumCallback countDown = [](void* count, auto...) { return --*static_cast<int*>(count); };
        Ok(kvd_kvd_enum_from_line(diff, 0, countDown, 1, &left));
        EXPECT_EQ(left, 0);
    }
}

TEST(DiffFragments, TabsReachToTheNextStop) {
    const std::tuple<const char*, std::uint32_t, std::uint32_t> cases[] = {
        {"", 8, 0}, {"\t", 8, 8}, {"ab\t", 8, 8}, {"12345678\t", 8, 16}, {"a\n\t\tb\nabcdefgh", 4, 9},
    };
    for (const auto& [text, tabWidth, width] : cases) {
        const Diff diff = Diff::Of({"a much longer line in the other document", text});
        diff.Get<std::uint32_t>(kvd_kvd_get_longest_line, 1, 3);
        EXPECT_EQ(diff.Get<std::uint32_t>(kvd_kvd_get_longest_line, 1, tabWidth), width) << text;
    }
}

TEST(DiffFragments, ALongLineOfTabsAndPairsComesWholeFromTheWalkAndAsText) {
    std::mt19937 random(2);
    std::u16string line;
    for (int i = 0; i < 900; ++i) line += std::array{u"a", u"b", u"\t", u"😀"}[random() % 4];
    const QByteArray bytes = QStringView(line).toUtf8();
    const Diff diff = Diff::Of({bytes, QByteArray(bytes).replace("ab", "ba")}, kInlineChanges);

    std::u16string walked;
    for (const Fragment& fragment : diff.Walk(0)) {
        if (fragment.kind == TextRun) walked += fragment.text;
    }
    EXPECT_EQ(walked, line);

    const char16_t* text = nullptr;
    const auto length = diff.Get<std::uint32_t>(kvd_kvd_get_line_text, 0, 1, &text);
    EXPECT_EQ(std::u16string(text, length), line);
}

}  // namespace
}  // namespace kvd
