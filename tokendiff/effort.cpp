#include "tokendiff/effort.h"

#include <algorithm>
#include <vector>

namespace tokendiff {

bool EndsWithin(Tokens original, Tokens modified, std::size_t mostSteps) {
    const Tokens shorter = original.size() < modified.size() ? original : modified;
    const Tokens longer = original.size() < modified.size() ? modified : original;
    const std::ptrdiff_t last = longer.size() - shorter.size();

    // How far into the longer sequence each diagonal has come. A diagonal is the distance between the two positions.
    std::vector<std::ptrdiff_t> storage(shorter.size() + longer.size() + 3, -1);
    std::ptrdiff_t* const reached = &storage[shorter.size() + 1];
    std::size_t steps = 0;
    const auto follow = [&](std::ptrdiff_t diagonal) {
        std::ptrdiff_t at = std::max(reached[diagonal - 1] + 1, reached[diagonal + 1]);
        for (++steps; at < std::ssize(longer) && at - diagonal < std::ssize(shorter); ++at, ++steps) {
            if (longer[at] != shorter[at - diagonal]) break;
        }
        reached[diagonal] = at;
    };

    for (std::ptrdiff_t deletions = 0; steps <= mostSteps; ++deletions) {
        for (std::ptrdiff_t diagonal = -deletions; diagonal < last && steps <= mostSteps; ++diagonal) follow(diagonal);
        for (std::ptrdiff_t diagonal = last + deletions; diagonal >= last && steps <= mostSteps; --diagonal) {
            follow(diagonal);
        }
        if (reached[last] >= std::ssize(longer)) return true;
    }
    return false;
}

}  // namespace tokendiff
