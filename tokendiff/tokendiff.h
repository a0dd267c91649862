#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Compares sequences of tokens with libsvn_diff.
namespace tokendiff {

// Stands for a line or a character. Two tokens are equal exactly when their numbers are.
using Token = std::uint32_t;
using Tokens = std::span<const Token>;

enum class HunkKind {
    Common,
    Modified,  // Changed in the modified sequence alone; every change of a two-way comparison.
    Latest,    // Changed in the latest sequence alone.
    BothAlike,
    Conflict,
};

struct Range {
    std::size_t start = 0;
    std::size_t length = 0;

    std::size_t End() const { return start + length; }
    bool operator==(const Range&) const = default;
};

struct Hunk {
    HunkKind kind = HunkKind::Common;
    std::array<Range, 3> ranges;  // Original, modified, latest.

    bool operator==(const Hunk&) const = default;
};

// The hunks cover every sequence from end to end, in order, and are the library's over the whole sequences. Its work
// grows with the number of differences times the length and cannot be cut off, so sequences that it would take too
// long over reach it in pieces: the time stays near linear, and the hunks stay true but may not be the fewest.
// Throws std::bad_alloc when the library fails.
std::vector<Hunk> Compare(Tokens original, Tokens modified);

// Compares each side with the original as above and lays their changes side by side. A hunk that is not a conflict
// holds the change of one side, or the same change of both, so that a merge which takes such hunks takes each side's
// changes exactly once; where the two may have dropped or added different ones of several equal tokens, it conflicts.
std::vector<Hunk> Compare(Tokens original, Tokens modified, Tokens latest);

// The most steps that comparing two or three sequences in one piece can take.
std::size_t WorstCost(std::span<const Tokens> sequences);

}  // namespace tokendiff
