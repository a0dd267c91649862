#include "kvd/kvdmgui/geometry/navigation.h"

#include <algorithm>
#include <ranges>

namespace kvdmgui {
namespace {

// How many changes begin on the line or before it.
size_t CountThrough(Changes changes, int line) {
    return std::ranges::upper_bound(changes, line, {}, &Change::firstLine) - changes.begin();
}

std::optional<int> LineOfFirst(auto&& changes, Stop stop) {
    for (const Change& change : changes) {
        if (stop == Stop::AtConflict ? (change.code & kvd::kConflict) != 0 : change.Differs()) return change.firstLine;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> FindChange(Changes changes, const Viewport& viewport, Direction direction, Stop stop) {
    const int reference = viewport.ReferenceLine();
    std::optional<int> line;
    if (direction == Direction::Next) {
        line = LineOfFirst(changes.subspan(CountThrough(changes, reference)), stop);
    } else {
        line = LineOfFirst(changes.first(CountThrough(changes, reference - 1)) | std::views::reverse, stop);
    }
    if (!line || viewport.FirstLineToCentre(*line) == viewport.firstLine) return std::nullopt;
    return viewport.FirstLineToCentre(*line);
}

std::optional<int> FirstChangeLine(Changes changes) {
    return LineOfFirst(changes.subspan(CountThrough(changes, 1)), Stop::AtChange);
}

const Change* ChangeAt(Changes changes, int line) {
    const size_t count = CountThrough(changes, line);
    return count > 0 && line < changes[count - 1].endLine ? &changes[count - 1] : nullptr;
}

int CorrespondingLine(Changes from, int line, Changes to) {
    const size_t count = CountThrough(from, line);
    if (count == 0) return line;

    const Change& here = from[count - 1];
    const Change& there = to[count - 1];
    if (line >= here.endLine) return there.endLine + (line - here.endLine);
    const std::int64_t lines = there.endLine - there.firstLine;
    return there.firstLine + static_cast<int>(lines * (line - here.firstLine) / (here.endLine - here.firstLine));
}

}  // namespace kvdmgui
