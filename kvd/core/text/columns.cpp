#include "kvd/core/text/columns.h"

#include <algorithm>
#include <limits>

#include <QChar>

namespace kvd {
namespace {

constexpr std::uint32_t kUnitsPerMilestone = 64;
// Up to this column, counting from the start of the line is cheap enough.
constexpr std::uint64_t kNearColumn = 256;

}  // namespace

std::size_t CharacterLength(std::u16string_view text, std::size_t unit) {
    return unit + 1 < text.size() && QChar::isHighSurrogate(text[unit]) && QChar::isLowSurrogate(text[unit + 1]) ? 2
                                                                                                                 : 1;
}

std::uint32_t Columns::LongestLine(std::span<const LineRef> lines, std::uint32_t tabWidth) {
    UseTabWidth(tabWidth);
    widths_.resize(store_.Size());
    std::uint32_t longest = 0;
    for (const LineRef line : lines) {
        constexpr std::uint64_t kWidest = std::numeric_limits<std::uint32_t>::max();
        if (widths_[line] == 0) widths_[line] = std::min(Advance(0, store_.Text(line)), kWidest);
        longest = std::max(longest, widths_[line]);
    }
    return longest;
}

Columns::Position Columns::Find(LineRef line, std::uint32_t tabWidth, std::uint64_t column) {
    UseTabWidth(tabWidth);
    const std::u16string_view text = store_.Text(line);
    Position at = column > kNearColumn && text.size() > kNearColumn ? MilestoneBefore(line, column) : Position();
    while (at.unit < text.size()) {
        const std::uint64_t next = Advance(at.column, text[at.unit]);
        if (next > column) break;
        at = {at.unit + 1, next};
    }
    const bool withinPair = at.unit > 0 && CharacterLength(text, at.unit - 1) > 1;
    return withinPair ? Position{at.unit - 1, at.column - 1} : at;
}

void Columns::UseTabWidth(std::uint32_t tabWidth) {
    if (tabWidth == tabWidth_) return;
    tabWidth_ = tabWidth;
    widths_.clear();
    milestones_.clear();
}

std::uint64_t Columns::Advance(std::uint64_t column, char16_t unit) const {
    return unit == u'\t' ? column + tabWidth_ - column % tabWidth_ : column + 1;
}

std::uint64_t Columns::Advance(std::uint64_t column, std::u16string_view text) const {
    for (const char16_t unit : text) column = Advance(column, unit);
    return column;
}

Columns::Position Columns::MilestoneBefore(LineRef line, std::uint64_t column) {
    std::vector<std::uint64_t>& milestones = milestones_[line];
    if (milestones.empty()) {
        const std::u16string_view text = store_.Text(line);
        std::uint64_t reached = 0;
        for (std::size_t unit = 0; unit < text.size(); unit += kUnitsPerMilestone) {
            milestones.push_back(reached);
            reached = Advance(reached, text.substr(unit, kUnitsPerMilestone));
        }
    }
    const std::uint32_t index = std::ranges::upper_bound(milestones, column) - milestones.begin() - 1;
    return {index * kUnitsPerMilestone, milestones[index]};
}

}  // namespace kvd
