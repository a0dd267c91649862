#include "kvd/kvdmgui/geometry/gutter_geometry.h"

#include <algorithm>

namespace kvdmgui {
namespace {

constexpr std::int64_t kFarthest = 8000;

int Near(std::int64_t y) {
    return static_cast<int>(std::clamp(y, -kFarthest, kFarthest));
}

size_t CountAbove(const GutterSide& side) {
    return std::ranges::lower_bound(side.changes, side.viewport.firstLine, {}, &Change::endLine) - side.changes.begin();
}

bool IsBelow(const GutterSide& side, size_t index) {
    return side.changes[index].firstLine > side.viewport.firstLine + side.viewport.linesPerPage;
}

Band PlaceBand(const GutterSide& side, size_t index, int x, std::int64_t lineHeight) {
    const Change& change = side.changes[index];
    std::int64_t top = (change.firstLine - side.viewport.firstLine) * lineHeight;
    std::int64_t bottom = (change.endLine - side.viewport.firstLine) * lineHeight;
    // A block without lines is a mark of one pixel at the gap.
    ++(change.HasLines() ? top : bottom);
    return {change, QRect(x, Near(top), kBandWidth + 1, Near(bottom) - Near(top)), Near((top + bottom) / 2)};
}

}  // namespace

std::vector<GutterItem> PlaceGutterItems(const GutterSide& left, const GutterSide& right, int lineHeight, int width) {
    std::vector<GutterItem> items;
    for (size_t i = std::min(CountAbove(left), CountAbove(right)); i < left.changes.size(); ++i) {
        if (IsBelow(left, i) && IsBelow(right, i)) break;
        if (!left.changes[i].Differs() || !right.changes[i].Differs()) continue;

        const GutterItem item{PlaceBand(left, i, -1, lineHeight), PlaceBand(right, i, width - kBandWidth, lineHeight)};
        // Between panels that are scrolled far apart, thousands of items would draw the same line.
        const bool repeats = !items.empty() && std::ranges::equal(item, items.back(), {}, &Band::rect, &Band::rect);
        if (!repeats) items.push_back(item);
    }
    return items;
}

}  // namespace kvdmgui
