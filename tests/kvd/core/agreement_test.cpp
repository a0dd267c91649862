#include <gmock/gmock.h>
#include <svn_diff.h>
#include <svn_pools.h>

#include <array>
#include <memory>
#include <random>
#include <string>

#include <QProcess>

#include "tests/kvd/core/diff.h"
#include "tests/kvd/core/random_text.h"

namespace kvd {
namespace {

// A block as its kind ("=MLB!": common, by the left, by the right, by both alike, conflict) and its lines in each text.
struct Hunk {
    char kind;
    std::array<std::size_t, 3> lines;

    bool operator==(const Hunk&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Hunk& hunk) {
        return out << hunk.kind << hunk.lines[0] << ',' << hunk.lines[1] << ',' << hunk.lines[2];
    }
};
using Hunks = std::vector<Hunk>;

// What the diff library itself makes of two whole texts, with neighbours joined as the engine shows them.
class LibraryDiff {
public:
    explicit LibraryDiff(const QByteArrayList& texts) {
        static const apr_status_t initialized = apr_initialize();
        EXPECT_EQ(initialized, APR_SUCCESS);
        const std::unique_ptr<apr_pool_t, void (*)(apr_pool_t*)> pool(svn_pool_create(nullptr), &apr_pool_destroy);
        const svn_string_t before{texts[0].constData(), std::size_t(texts[0].size())};
        const svn_string_t after{texts[1].constData(), std::size_t(texts[1].size())};
        const svn_diff_file_options_t* options = svn_diff_file_options_create(pool.get());
        svn_diff_t* diff = nullptr;
        Check(svn_diff_mem_string_diff(&diff, &before, &after, options, pool.get()));
        constexpr svn_diff_output_fns_t kCollectors = {
            .output_common = Collect<'='>,
            .output_diff_modified = Collect<'M'>,
        };
        Check(svn_diff_output2(diff, this, &kCollectors, nullptr, nullptr));
    }

    const Hunks& Blocks() const { return hunks_; }

private:
    static void Check(svn_error_t* error) {
        EXPECT_EQ(error, nullptr);
        svn_error_clear(error);
    }

    template <char kind>
    static svn_error_t* Collect(void* baton, apr_off_t, apr_off_t original, apr_off_t, apr_off_t modified, apr_off_t,
                                apr_off_t) {
        Hunks& hunks = static_cast<LibraryDiff*>(baton)->hunks_;
        if (hunks.empty() || hunks.back().kind != kind) hunks.push_back({kind, {}});
        hunks.back().lines[0] += original;
        hunks.back().lines[1] += modified;
        return SVN_NO_ERROR;
    }

    Hunks hunks_;
};

// The center after an automatic merge by these blocks: each change that one side made, or both alike, and no conflict.
QByteArray MergedBy(const Hunks& hunks, const QByteArrayList& texts) {
    std::array<QByteArrayList, 3> lines;
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = texts[i].split('\n').mid(0, texts[i].count('\n'));
    std::array<qsizetype, 3> done{};
    QByteArray merged;
    for (const auto& [kind, lengths] : hunks) {
        const std::size_t source = kind == 'M' ? 1 : kind == 'L' || kind == 'B' ? 2 : 0;
        for (const QByteArray& line : lines[source].mid(done[source], lengths[source])) merged += line + '\n';
        for (std::size_t i = 0; i < lines.size(); ++i) done[i] += lengths[i];
    }
    return merged;
}

char KindOf(ChangeCode center) {
    if (center == kCommonText) return '=';
    if (center & kConflict) return '!';
    switch (center & kOriginMask) {
        case kCenterByLeft:
        case kTwoWay: return 'M';
        case kCenterByRight: return 'L';
        default: return 'B';
    }
}

Hunks EngineBlocks(const Diff& diff, int documents) {
    Hunks hunks;
    for (std::uint32_t index = 0; index < diff.BlockCount(); ++index) {
        Hunk hunk{KindOf(diff.GetBlock(0, index).code), {}};
        for (int document = 0; document < documents; ++document) {
            const Block block = diff.GetBlock(document, index);
            hunk.lines[document] = block.endLine - block.firstLine;
        }
        hunks.push_back(hunk);
    }
    return hunks;
}

// A short line out of two letters, so that lines repeat.
QByteArray RandomLine(std::mt19937& random) {
    QByteArray line;
    for (int length = random() % 3; length >= 0; --length) line += "ab"[random() % 2];
    return line + "\r\n";
}

// One or two edits, each of which changes, drops or adds a line or two.
QByteArray Edited(QByteArrayList lines, std::mt19937& random) {
    for (int edits = 1 + random() % 2; edits > 0; --edits) {
        const int at = random() % (lines.size() + 1);
        const int kind = at == lines.size() ? 0 : random() % 3;
        if (kind > 0) lines.removeAt(at);
        if (kind < 2) {
            for (int added = 1 + random() % 2; added > 0; --added) lines.insert(at, RandomLine(random));
        }
    }
    return lines.join();
}

// Two-way blocks are the library's. A three-way merge takes what its blocks show, which the merge tests check.
TEST(DiffAgainstLibrary, SmallTextsGiveTheLibrarysBlocksAndMergeWhatTheyShow) {
    std::mt19937 random(13);
    for (int round = 0; round < 3000 && !HasFailure(); ++round) {
        QByteArrayList texts = RandomTexts(random, 3);
        if (round % 3 > 0) {
            QByteArrayList center;
            for (int lines = 3 + random() % 10; lines > 0; --lines) center += RandomLine(random);
            texts = {center.join(), Edited(center, random), Edited(center, random)};
        }
        SCOPED_TRACE(texts.join('|').toStdString());
        const QStringList paths = Diff::WriteAll(texts);
        EXPECT_EQ(EngineBlocks(Diff(paths.first(2), kAnyLineEnd), 2), LibraryDiff(texts.first(2)).Blocks());

        const Diff diff(paths, kAnyLineEnd);
        const QByteArray merged = MergedBy(EngineBlocks(diff, 3), texts);
        Ok(kvd_kvd_auto_merge(diff, nullptr));
        EXPECT_EQ(diff.Text(0), merged);
    }
}

TEST(DiffAgainstLibrary, LargeFilesOfRepeatedLinesGiveTheFewestChanges) {
    const auto [before, after] = TranslationFiles(1700);
    const Diff diff = Diff::Of({before, after});
    const Hunks hunks = EngineBlocks(diff, 2);
    EXPECT_EQ(hunks, LibraryDiff({before, after}).Blocks());

    QProcess gnuDiff;
    gnuDiff.start("diff", {"--minimal", Diff::Path(0), Diff::Path(1)});
    ASSERT_TRUE(gnuDiff.waitForFinished(-1));
    int fewest = 0;
    for (const QByteArray& line : gnuDiff.readAllStandardOutput().split('\n'))
        fewest += line.startsWith('<') || line.startsWith('>');
    std::size_t changed = 0;
    for (const Hunk& hunk : hunks) changed += hunk.kind == '=' ? 0 : hunk.lines[0] + hunk.lines[1];
    EXPECT_GT(fewest, 2000);
    EXPECT_NEAR(changed, fewest, fewest * 0.02);
}

}  // namespace
}  // namespace kvd
