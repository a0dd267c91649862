#pragma once

#include <cstdint>
#include <vector>

#include "tokendiff/tokendiff.h"

namespace tokendiff {

// The positions of one token in two sequences.
struct Anchor {
    std::uint32_t original;
    std::uint32_t modified;
};

// Tokens that surely correspond, in the order of both sequences: each begins a stretch that occurs once in either.
// Empty when there are too few to trust, as a lone line that has moved would pull everything else apart.
std::vector<Anchor> FindAnchors(Tokens original, Tokens modified);

}  // namespace tokendiff
