#pragma once

#include <array>

#include "tokendiff/hunk_list.h"
#include "tokendiff/tokendiff.h"

namespace tokendiff {

// Appends what libsvn_diff makes of two sequences, however long that takes.
void CompareWithLibrary(const std::array<Tokens, 2>& pair, HunkList& hunks);

}  // namespace tokendiff
