#pragma once

#include <array>
#include <vector>

#include "tokendiff/tokendiff.h"

namespace tokendiff {

// Lays the changes that each side made to the original side by side. Changes of the two sides that overlap or touch in
// the original make one hunk: alike when both put the same tokens there, and a conflict otherwise. Every other change
// comes from its own side, so a merge that takes them takes each exactly once. The two-way hunks of each side must
// place a change within a run of equal tokens alike, as PlaceChanges does.
std::vector<Hunk> LayChangesSideBySide(const std::array<Tokens, 3>& all, const std::vector<Hunk>& byModified,
                                       const std::vector<Hunk>& byLatest);

}  // namespace tokendiff
