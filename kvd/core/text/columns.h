#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kvd/core/text/line_store.h"

namespace kvd {

// 2 where a surrogate pair begins, and otherwise 1.
std::size_t CharacterLength(std::u16string_view text, std::size_t unit);

// Measures lines in display columns, and remembers what it learns while the tab width stays the same.
class Columns {
public:
    struct Position {
        std::uint32_t unit = 0;
        std::uint64_t column = 0;
    };

    explicit Columns(const LineStore& store) : store_(store) {}

    std::uint32_t LongestLine(std::span<const LineRef> lines, std::uint32_t tabWidth);
    // The start of the character that covers a column, or the end of the line.
    Position Find(LineRef line, std::uint32_t tabWidth, std::uint64_t column);

private:
    void UseTabWidth(std::uint32_t tabWidth);
    std::uint64_t Advance(std::uint64_t column, char16_t unit) const;
    std::uint64_t Advance(std::uint64_t column, std::u16string_view text) const;
    Position MilestoneBefore(LineRef line, std::uint64_t column);

    const LineStore& store_;
    std::uint32_t tabWidth_ = 0;
    std::vector<std::uint32_t> widths_;
    // For long lines, the columns of evenly spaced units.
    std::unordered_map<LineRef, std::vector<std::uint64_t>> milestones_;
};

}  // namespace kvd
