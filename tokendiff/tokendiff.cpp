#include "tokendiff/tokendiff.h"

#include <algorithm>
#include <utility>

#include "tokendiff/anchors.h"
#include "tokendiff/effort.h"
#include "tokendiff/hunk_list.h"
#include "tokendiff/library.h"

namespace tokendiff {
namespace {

// The library takes about two nanoseconds a step. A whole comparison may cost more than each of many pieces.
constexpr std::size_t kMostCostOfWhole = 1 << 26;
constexpr std::size_t kMostCostOfPiece = 1 << 20;
// Up to here, looking for a shared token is cheaper than calling the library.
constexpr std::size_t kTinyCost = 256;
constexpr std::size_t kMostStepsPerToken = 256;
constexpr int kMostNestedSplits = 4;
constexpr std::size_t kWindow = 256;

using Pair = std::array<Tokens, 2>;
using Triple = std::array<Tokens, 3>;

// Takes the tokens that all sequences begin with off them, and returns their number.
std::size_t TrimHead(std::span<Tokens> sequences) {
    std::size_t count = sequences[0].size();
    for (const Tokens other : sequences.subspan(1)) {
        const Tokens head = sequences[0].first(count);
        count = std::ranges::mismatch(head, other).in1 - head.begin();
    }
    for (Tokens& tokens : sequences) tokens = tokens.subspan(count);
    return count;
}

std::size_t TrimTail(std::span<Tokens> sequences) {
    std::size_t count = sequences[0].size();
    for (const Tokens other : sequences.subspan(1)) {
        const Tokens tail = sequences[0].last(count);
        count = std::mismatch(tail.rbegin(), tail.rend(), other.rbegin(), other.rend()).first - tail.rbegin();
    }
    for (Tokens& tokens : sequences) tokens = tokens.first(tokens.size() - count);
    return count;
}

std::size_t Cost(const Pair& pair) {
    return pair[0].size() * pair[1].size();
}

std::size_t Cost(const Triple& all) {
    return std::max({Cost(Pair{all[0], all[1]}), Cost(Pair{all[0], all[2]}), Cost(Pair{all[1], all[2]})});
}

// The last resort: compares a window at the front, and keeps the half of the result that its edge cannot have bent.
void CompareByWindows(Pair rest, HunkList& hunks) {
    while (Cost(rest) > kMostCostOfPiece) {
        Pair window;
        for (std::size_t i = 0; i < rest.size(); ++i) window[i] = rest[i].first(std::min(kWindow, rest[i].size()));
        for (const auto& [kind, ranges] : Compare(window[0], window[1])) {
            hunks.Append(kind, {ranges[0].length, ranges[1].length});
            for (std::size_t i = 0; i < rest.size(); ++i) rest[i] = rest[i].subspan(ranges[i].length);
            if (std::max(ranges[0].End(), ranges[1].End()) >= kWindow / 2) break;
        }
    }
    CompareWithLibrary(rest, hunks);
}

// Text that repeats itself has no anchors, but is cheap to compare as long as the differences are few.
void CompareWithoutAnchors(const Pair& pair, HunkList& hunks) {
    const std::size_t steps = std::min((pair[0].size() + pair[1].size()) * kMostStepsPerToken, kMostCostOfWhole);
    if (EndsWithin(pair[0], pair[1], steps)) {
        CompareWithLibrary(pair, hunks);
    } else {
        CompareByWindows(pair, hunks);
    }
}

void CompareTwo(Pair pair, int splits, HunkList& hunks);

void CompareInPieces(const Pair& pair, int splits, HunkList& hunks) {
    const auto anchors = splits < kMostNestedSplits ? FindAnchors(pair[0], pair[1]) : std::vector<Anchor>();
    if (anchors.empty()) return CompareWithoutAnchors(pair, hunks);

    Anchor done{0, 0};
    std::size_t common = 0;
    for (const Anchor anchor : anchors) {
        const Pair gap{pair[0].first(anchor.original).subspan(done.original),
                       pair[1].first(anchor.modified).subspan(done.modified)};
        if (!gap[0].empty() || !gap[1].empty()) {
            hunks.AppendCommon(std::exchange(common, 0));
            CompareTwo(gap, splits + 1, hunks);
        }
        ++common;
        done = {anchor.original + 1, anchor.modified + 1};
    }
    hunks.AppendCommon(common);
    CompareTwo({pair[0].subspan(done.original), pair[1].subspan(done.modified)}, splits + 1, hunks);
}

void CompareTwo(Pair pair, int splits, HunkList& hunks) {
    hunks.AppendCommon(TrimHead(pair));
    const std::size_t tail = TrimTail(pair);
    if (Cost(pair) <= kTinyCost && std::ranges::find_first_of(pair[0], pair[1]) == pair[0].end()) {
        hunks.Append(HunkKind::Modified, {pair[0].size(), pair[1].size()});
    } else if (Cost(pair) <= (splits == 0 ? kMostCostOfWhole : kMostCostOfPiece)) {
        CompareWithLibrary(pair, hunks);
    } else {
        CompareInPieces(pair, splits, hunks);
    }
    hunks.AppendCommon(tail);
}

// The library sees the whole sequences whenever it can compare them within a time that grows with their length.
bool LibraryEndsInTime(const Pair& pair) {
    const std::size_t steps = std::max(kMostCostOfWhole, (pair[0].size() + pair[1].size()) * kMostStepsPerToken);
    return Cost(pair) <= kMostCostOfWhole || EndsWithin(pair[0], pair[1], steps);
}

// The library compares three sequences two by two, and then the two sides where they conflict.
bool LibraryEndsInTime(const Triple& all) {
    return Cost(all) <= kMostCostOfWhole ||
           (LibraryEndsInTime(Pair{all[0], all[1]}) && LibraryEndsInTime(Pair{all[0], all[2]}) &&
            LibraryEndsInTime(Pair{all[1], all[2]}));
}

// A piece between two stretches that neither side has touched.
void CompareChangedPiece(const Triple& piece, HunkList& hunks) {
    const auto same = [&](int a, int b) { return std::ranges::equal(piece[a], piece[b]); };
    HunkKind kind = HunkKind::Conflict;
    if (same(0, 2)) {
        kind = same(0, 1) ? HunkKind::Common : HunkKind::Modified;
    } else if (same(0, 1)) {
        kind = HunkKind::Latest;
    } else if (same(1, 2)) {
        kind = HunkKind::BothAlike;
    } else if (Cost(piece) <= kMostCostOfPiece) {
        return CompareWithLibrary(piece, hunks);
    }
    hunks.Append(kind, {piece[0].size(), piece[1].size(), piece[2].size()});
}

std::vector<Hunk> CommonHunks(Tokens original, Tokens side) {
    std::vector<Hunk> hunks = Compare(original, side);
    std::erase_if(hunks, [](const Hunk& hunk) { return hunk.kind != HunkKind::Common; });
    return hunks;
}

// Cuts the three sequences wherever both sides, each compared with the original, have left it alone.
void CompareInPieces(const Triple& all, HunkList& hunks) {
    std::array<std::size_t, 3> done{};
    const auto advance = [&](const std::array<std::size_t, 3>& to, std::size_t common) {
        Triple piece;
        for (std::size_t i = 0; i < all.size(); ++i) {
            piece[i] = all[i].first(to[i]).subspan(done[i]);
            done[i] = to[i] + common;
        }
        CompareChangedPiece(piece, hunks);
        hunks.AppendCommon(common);
    };

    const std::vector<Hunk> modified = CommonHunks(all[0], all[1]);
    const std::vector<Hunk> latest = CommonHunks(all[0], all[2]);
    for (auto m = modified.begin(), l = latest.begin(); m != modified.end() && l != latest.end();) {
        const std::size_t start = std::max(m->ranges[0].start, l->ranges[0].start);
        const std::size_t end = std::min(m->ranges[0].End(), l->ranges[0].End());
        const auto startIn = [&](const Hunk& side) { return side.ranges[1].start + start - side.ranges[0].start; };
        if (start < end) advance({start, startIn(*m), startIn(*l)}, end - start);
        ++(m->ranges[0].End() == end ? m : l);
    }
    advance({all[0].size(), all[1].size(), all[2].size()}, 0);
}

template <typename Sequences>
std::size_t TrimmedCost(Sequences sequences) {
    TrimHead(sequences);
    TrimTail(sequences);
    return Cost(sequences);
}

}  // namespace

std::vector<Hunk> Compare(Tokens original, Tokens modified) {
    const Pair pair{original, modified};
    HunkList hunks(pair.size());
    if (LibraryEndsInTime(pair)) {
        CompareWithLibrary(pair, hunks);
    } else {
        CompareTwo(pair, 0, hunks);
    }
    return hunks.Take();
}

std::vector<Hunk> Compare(Tokens original, Tokens modified, Tokens latest) {
    Triple all{original, modified, latest};
    HunkList hunks(all.size());
    if (LibraryEndsInTime(all)) {
        CompareWithLibrary(all, hunks);
        return hunks.Take();
    }
    hunks.AppendCommon(TrimHead(all));
    const std::size_t tail = TrimTail(all);
    CompareInPieces(all, hunks);
    hunks.AppendCommon(tail);
    return hunks.Take();
}

std::size_t WorstCost(std::span<const Tokens> sequences) {
    return sequences.size() == 2 ? TrimmedCost(Pair{sequences[0], sequences[1]})
                                 : TrimmedCost(Triple{sequences[0], sequences[1], sequences[2]});
}

}  // namespace tokendiff
