#include "kvd/kvdmgui/geometry/row_layout.h"

#include <algorithm>

namespace kvdmgui {
namespace {

constexpr int kCellsPerMilestone = 128;
constexpr char32_t kFirstCombiningMark = 0x300;

struct Range {
    char32_t first;
    char32_t last;
};

// Hangul, CJK, full-width forms and emoji.
constexpr Range kWideRanges[] = {
    {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF01, 0xFF60},   {0xFFE0, 0xFFE6},
    {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F900, 0x1FAFF}, {0x20000, 0x3FFFD},
};

int ColumnsOf(char32_t character) {
    if (character < kFirstCombiningMark) return 1;
    const QChar::Category category = QChar::category(character);
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing || category == QChar::Other_Format) {
        return 0;
    }
    const auto* range = std::ranges::lower_bound(kWideRanges, character, {}, &Range::last);
    return range != std::end(kWideRanges) && range->first <= character ? 2 : 1;
}

char32_t CharacterAt(QStringView text, int unit) {
    const bool isPair = text[unit].isHighSurrogate() && unit + 1 < text.size() && text[unit + 1].isLowSurrogate();
    return isPair ? QChar::surrogateToUcs4(text[unit], text[unit + 1]) : text[unit].unicode();
}

int UnitsOf(char32_t character) {
    return QChar::requiresSurrogates(character) ? 2 : 1;
}

}  // namespace

RowLayout::RowLayout(QStringView text, int tabWidth) : text_(text), tabWidth_(tabWidth) {
    Cell cell = CellFrom(0, 0);
    for (int count = 0; cell.length > 0; ++count, cell = Next(cell)) {
        if (count % kCellsPerMilestone == 0) milestones_.push_back(cell);
    }
    width_ = cell.column;
}

RowLayout::Cell RowLayout::CellAt(int column) const {
    const auto after = std::ranges::upper_bound(milestones_, column, {}, &Cell::column);
    Cell cell = after == milestones_.begin() ? CellFrom(0, 0) : *std::prev(after);
    while (cell.length > 0 && cell.column + cell.width <= column) cell = Next(cell);
    return cell;
}

RowLayout::Cell RowLayout::CellFrom(int unit, int column) const {
    if (unit >= text_.size()) return {.unit = unit, .column = column};

    const char32_t base = CharacterAt(text_, unit);
    int end = unit + UnitsOf(base);
    while (end < text_.size()) {
        const char32_t follower = CharacterAt(text_, end);
        if (ColumnsOf(follower) != 0) break;
        end += UnitsOf(follower);
    }
    return {unit, end - unit, column, base == '\t' ? tabWidth_ - column % tabWidth_ : ColumnsOf(base)};
}

}  // namespace kvdmgui
