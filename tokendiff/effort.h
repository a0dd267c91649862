#pragma once

#include <cstddef>

#include "tokendiff/tokendiff.h"

namespace tokendiff {

// Whether the library will compare two sequences within so many steps. It cannot be stopped once it has begun, so this
// goes through the motions of its search (Wu, Manber, Myers and Miller's), counting steps and keeping no result. Like
// the library, it passes over the tokens that the other sequence lacks, which cost nothing.
bool EndsWithin(Tokens original, Tokens modified, std::size_t mostSteps);

}  // namespace tokendiff
