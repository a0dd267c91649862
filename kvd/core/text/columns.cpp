#include "kvd/core/text/columns.h"

#include <algorithm>
#include <limits>

#include <QChar>

namespace kvd {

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

void Columns::UseTabWidth(std::uint32_t tabWidth) {
    if (tabWidth == tabWidth_) return;
    tabWidth_ = tabWidth;
    widths_.clear();
}

std::uint64_t Columns::Advance(std::uint64_t column, char16_t unit) const {
    return unit == u'\t' ? column + tabWidth_ - column % tabWidth_ : column + 1;
}

std::uint64_t Columns::Advance(std::uint64_t column, std::u16string_view text) const {
    for (const char16_t unit : text) column = Advance(column, unit);
    return column;
}

}  // namespace kvd
