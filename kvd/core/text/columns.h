#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "kvd/core/text/line_store.h"

namespace kvd {

// 2 where a surrogate pair begins, and otherwise 1.
std::size_t CharacterLength(std::u16string_view text, std::size_t unit);

// Measures lines in display columns, and remembers what it learns while the tab width stays the same.
class Columns {
public:
    explicit Columns(const LineStore& store) : store_(store) {}

    std::uint32_t LongestLine(std::span<const LineRef> lines, std::uint32_t tabWidth);

private:
    void UseTabWidth(std::uint32_t tabWidth);
    std::uint64_t Advance(std::uint64_t column, char16_t unit) const;
    std::uint64_t Advance(std::uint64_t column, std::u16string_view text) const;

    const LineStore& store_;
    std::uint32_t tabWidth_ = 0;
    std::vector<std::uint32_t> widths_;
};

}  // namespace kvd
