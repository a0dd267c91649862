#include "tokendiff/effort.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace tokendiff {
namespace {

// Tokens are marked in a table of bits only while it stays within a few bytes for each token.
constexpr std::size_t kMostBitsPerToken = 64;
constexpr std::size_t kFewBits = 1 << 16;

std::vector<bool> Marks(Tokens tokens, std::size_t size) {
    std::vector<bool> marks(size);
    for (const Token token : tokens) marks[token] = true;
    return marks;
}

std::vector<Token> Marked(Tokens tokens, const std::vector<bool>& marks) {
    std::vector<Token> marked;
    marked.reserve(tokens.size());
    std::ranges::copy_if(tokens, std::back_inserter(marked), [&](Token token) { return marks[token]; });
    return marked;
}

bool SearchEndsWithin(Tokens original, Tokens modified, std::size_t mostSteps) {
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

}  // namespace

bool EndsWithin(Tokens original, Tokens modified, std::size_t mostSteps) {
    Token largest = 0;
    for (const Tokens tokens : {original, modified}) {
        for (const Token token : tokens) largest = std::max(largest, token);
    }
    if (largest >= (original.size() + modified.size()) * kMostBitsPerToken + kFewBits) {
        return SearchEndsWithin(original, modified, mostSteps);
    }
    return SearchEndsWithin(Marked(original, Marks(modified, largest + 1)),
                            Marked(modified, Marks(original, largest + 1)), mostSteps);
}

}  // namespace tokendiff
