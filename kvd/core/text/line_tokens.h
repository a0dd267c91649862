#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "kvd/core/text/line_store.h"
#include "tokendiff/tokendiff.h"

namespace kvd {

char16_t FoldCase(char16_t unit);

// Numbers the lines of a store so that two have the same token exactly when they are equal under the compare flags, or
// when the store holds a binary file, exactly when their units and their line ends are the same.
class LineTokens {
public:
    LineTokens(const LineStore& store, std::uint32_t flags);

    // Whether lines compare under these flags as under its own.
    bool Suits(std::uint32_t flags) const;
    std::vector<tokendiff::Token> Of(std::span<const LineRef> lines) const;

private:
    std::uint32_t flags_;
    bool wholeLines_;
    std::vector<tokendiff::Token> tokens_;
};

}  // namespace kvd
