#pragma once

#include <span>

#include "tokendiff/hunk_list.h"
#include "tokendiff/tokendiff.h"

namespace tokendiff {

// Appends what libsvn_diff makes of two or three sequences, however long that takes.
void CompareWithLibrary(std::span<const Tokens> sequences, HunkList& hunks);

}  // namespace tokendiff
