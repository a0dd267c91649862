#include "tokendiff/tokendiff.h"

#include <algorithm>
#include <utility>

#include "tokendiff/anchors.h"
#include "tokendiff/effort.h"
#include "tokendiff/hunk_list.h"
#include "tokendiff/library.h"
#include "tokendiff/placement.h"
#include "tokendiff/three_way.h"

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

// Each side is compared with the original on its own. The library's three-way comparison does so too, but lets the two
// comparisons place a change within a run of equal tokens differently, and then can take one side's change for both
// sides' or a token twice; placed alike, the changes of the two sides are laid side by side.
std::vector<Hunk> Compare(Tokens original, Tokens modified, Tokens latest) {
    return LayChangesSideBySide({original, modified, latest},
                                PlaceChanges(original, modified, Compare(original, modified)),
                                PlaceChanges(original, latest, Compare(original, latest)));
}

std::size_t WorstCost(std::span<const Tokens> sequences) {
    return sequences.size() == 2 ? TrimmedCost(Pair{sequences[0], sequences[1]})
                                 : TrimmedCost(Triple{sequences[0], sequences[1], sequences[2]});
}

}  // namespace tokendiff
