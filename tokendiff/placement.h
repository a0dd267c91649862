#pragma once

#include <vector>

#include "tokendiff/tokendiff.h"

namespace tokendiff {

// Moves each change of a two-way comparison to one place within the run of equal tokens that it could stand anywhere
// in: as far down as it goes, unless a higher place joins what one sequence lost to what the other gained there, which
// keeps a replacement whole. Two comparisons of one original with different sides then place the same change alike,
// whichever of the equal places the search happened to find. The number of changed tokens stays the same.
std::vector<Hunk> PlaceChanges(Tokens original, Tokens changed, const std::vector<Hunk>& hunks);

}  // namespace tokendiff
