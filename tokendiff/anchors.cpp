#include "tokendiff/anchors.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace tokendiff {
namespace {

// Single tokens serve for ordinary text; where they all repeat, longer stretches still tell places apart.
constexpr std::size_t kStretchLengths[] = {1, 4, 24};
constexpr std::size_t kTokensPerAnchorWhenPlenty = 4;
constexpr std::size_t kTokensPerAnchorAtWorst = 256;

constexpr std::uint32_t kNowhere = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t kRepeated = kNowhere - 1;

// A single token is its own hash, so that numbers given out in order are also looked up in order.
std::size_t Hash(Tokens stretch) {
    std::uint64_t hash = stretch.front();
    for (const Token token : stretch.subspan(1)) hash = std::rotl(hash * 0x9E3779B97F4A7C15U, 32) + token;
    return hash;
}

// Stretches that collide in the table count as repeated, which merely loses an anchor.
std::vector<Anchor> UniquePairs(Tokens original, Tokens modified, std::size_t length) {
    std::vector<Anchor> table(std::bit_ceil(original.size() * 2), {kNowhere, kNowhere});
    const auto slotOf = [&](Tokens stretch) -> Anchor& { return table[Hash(stretch) & (table.size() - 1)]; };
    const auto note = [](std::uint32_t& position, std::size_t at) { position = position == kNowhere ? at : kRepeated; };

    for (std::size_t at = 0; at + length <= original.size(); ++at) {
        note(slotOf(original.subspan(at, length)).original, at);
    }
    std::vector<Anchor> pairs;
    pairs.reserve(modified.size());
    for (std::size_t at = 0; at + length <= modified.size(); ++at) {
        const Tokens stretch = modified.subspan(at, length);
        Anchor& slot = slotOf(stretch);
        if (slot.original >= kRepeated || !std::ranges::equal(stretch, original.subspan(slot.original, length))) {
            continue;
        }
        note(slot.modified, at);
        if (slot.modified != kRepeated) pairs.push_back(slot);
    }
    std::erase_if(pairs,
                  [&](Anchor pair) { return slotOf(modified.subspan(pair.modified, length)).modified == kRepeated; });
    return pairs;
}

// The most pairs that are in order in the original too, by patience sorting.
std::vector<Anchor> LongestChain(const std::vector<Anchor>& pairs) {
    std::vector<std::uint32_t> ends;
    std::vector<std::uint32_t> previous(pairs.size());
    const auto position = [&](std::uint32_t index) { return pairs[index].original; };
    for (std::uint32_t i = 0; i < pairs.size(); ++i) {
        const bool extends = ends.empty() || position(ends.back()) < position(i);
        const auto end =
            extends ? ends.insert(ends.end(), i) : std::ranges::lower_bound(ends, position(i), {}, position);
        previous[i] = end == ends.begin() ? kNowhere : end[-1];
        *end = i;
    }

    std::vector<Anchor> chain(ends.size());
    std::uint32_t index = ends.empty() ? kNowhere : ends.back();
    for (auto link = chain.rbegin(); link != chain.rend(); ++link, index = previous[index]) *link = pairs[index];
    return chain;
}

}  // namespace

std::vector<Anchor> FindAnchors(Tokens original, Tokens modified) {
    const std::size_t shorter = std::min(original.size(), modified.size());
    std::vector<Anchor> best;
    for (const std::size_t length : kStretchLengths) {
        std::vector<Anchor> chain = LongestChain(UniquePairs(original, modified, length));
        if (chain.size() > best.size()) best = std::move(chain);
        if (best.size() * kTokensPerAnchorWhenPlenty >= shorter) break;
    }
    if (best.size() * kTokensPerAnchorAtWorst < shorter) best.clear();
    return best;
}

}  // namespace tokendiff
