#include "tokendiff/three_way.h"

#include <algorithm>

#include "tokendiff/hunk_list.h"

namespace tokendiff {
namespace {

// What a change of one side replaces in the original, and with what.
struct Change {
    Range original;
    Range side;
};

std::vector<Change> ChangesOf(const std::vector<Hunk>& twoWay) {
    std::vector<Change> changes;
    for (const Hunk& hunk : twoWay) {
        if (hunk.kind != HunkKind::Common) changes.push_back({hunk.ranges[0], hunk.ranges[1]});
    }
    return changes;
}

// A place in the original and the place in one side that corresponds to it, from where on the side has the original's
// tokens up to its next change.
struct Aligned {
    std::size_t original = 0;
    std::size_t side = 0;

    std::size_t SideAt(std::size_t place) const { return side + place - original; }
};

// The part of the original that a change lays claim to, in halves of tokens: the tokens that it replaces, or the start
// of the token that an insertion goes before. Changes of the two sides conflict where they claim a common part, and
// where they merely meet, each is taken on its own.
struct Claim {
    std::size_t from;
    std::size_t to;
};

Claim ClaimOf(Range original) {
    return {2 * original.start, original.length > 0 ? 2 * original.End() : 2 * original.start + 1};
}

// Whether a change that only drops or only adds tokens could as well stand apart from where it stands: then two sides
// that made it may have dropped or added different ones of several equal tokens.
bool CouldStandApart(Tokens original, Range dropped, Tokens added) {
    const std::size_t start = dropped.start;
    const std::size_t end = dropped.End();
    if (dropped.length == 0) {
        return (start > 0 && added.back() == original[start - 1]) ||
               (end < original.size() && added.front() == original[end]);
    }
    if (!added.empty()) return false;
    const Tokens tokens = original.subspan(start, dropped.length);
    return (start >= tokens.size() &&
            std::ranges::equal(original.subspan(start - tokens.size(), tokens.size()), tokens)) ||
           (end + tokens.size() <= original.size() && std::ranges::equal(original.subspan(end, tokens.size()), tokens));
}

}  // namespace

std::vector<Hunk> LayChangesSideBySide(const std::array<Tokens, 3>& all, const std::vector<Hunk>& byModified,
                                       const std::vector<Hunk>& byLatest) {
    const std::array sides{ChangesOf(byModified), ChangesOf(byLatest)};
    std::array<std::size_t, 2> next{};
    std::array<Aligned, 2> aligned{};
    const auto pending = [&](std::size_t side) { return next[side] < sides[side].size(); };
    const auto nextClaim = [&](std::size_t side) { return ClaimOf(sides[side][next[side]].original); };

    HunkList hunks(3);
    std::size_t done = 0;
    while (pending(0) || pending(1)) {
        const std::size_t first = !pending(0) || (pending(1) && nextClaim(1).from < nextClaim(0).from) ? 1 : 0;
        const std::size_t start = sides[first][next[first]].original.start;
        hunks.AppendCommon(start - done);

        // The block grows while a change of either side claims a part of what it has claimed.
        std::size_t claimed = nextClaim(first).from + 1;
        std::size_t end = start;
        std::array<bool, 2> touched{};
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t side = 0; side < sides.size(); ++side) {
                for (; pending(side) && nextClaim(side).from < claimed; ++next[side]) {
                    const Change& change = sides[side][next[side]];
                    claimed = std::max(claimed, ClaimOf(change.original).to);
                    end = std::max(end, change.original.End());
                    aligned[side] = {change.original.End(), change.side.End()};
                    touched[side] = grew = true;
                }
            }
        }

        std::array<Range, 3> ranges{Range{start, end - start}};
        for (std::size_t side = 0; side < sides.size(); ++side) {
            const std::size_t from = hunks.End(side + 1);
            ranges[side + 1] = {from, aligned[side].SideAt(end) - from};
            aligned[side] = {end, ranges[side + 1].End()};
        }
        HunkKind kind = touched[0] ? HunkKind::Modified : HunkKind::Latest;
        if (touched[0] && touched[1]) {
            const Tokens modified = all[1].subspan(ranges[1].start, ranges[1].length);
            const bool alike = std::ranges::equal(modified, all[2].subspan(ranges[2].start, ranges[2].length));
            // Where both sides dropped or added one of several equal tokens, nothing tells whether it was the same.
            kind = alike && !CouldStandApart(all[0], ranges[0], modified) ? HunkKind::BothAlike : HunkKind::Conflict;
        }
        hunks.Append(kind, {ranges[0].length, ranges[1].length, ranges[2].length});
        done = end;
    }
    hunks.AppendCommon(all[0].size() - done);
    return hunks.Take();
}

}  // namespace tokendiff
