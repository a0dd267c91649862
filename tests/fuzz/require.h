#pragma once

#include <cstdlib>

// A broken promise is a finding, like a crash.
inline void Require(bool holds) {
    if (!holds) std::abort();
}
