#include "kvd/kvdmgui/geometry/selection.h"

#include <algorithm>

namespace kvdmgui {

void Selection::SelectAll(int lineCount) {
    anchor_ = start_ = {};
    end_ = {lineCount + 1, 0};
}

void Selection::Click(Coordinate at, Unit unit) {
    anchor_ = at;
    Select(at, at, unit);
}

void Selection::ShiftClick(Coordinate at, Unit unit) {
    if (!anchor_) return Click(at, unit);
    if (IsEmpty()) return Select(*anchor_, at, unit);

    const bool byRows = unit == Unit::Row;
    if (at <= start_) {
        start_ = byRows ? Coordinate{at.row, 0} : at;
        anchor_ = end_;
    } else if (at > end_ || (byRows && at == end_)) {
        end_ = byRows ? Coordinate{at.row + 1, 0} : at;
        anchor_ = start_;
    } else {
        DragTo(at, unit);
    }
}

void Selection::DragTo(Coordinate at, Unit unit) {
    if (!anchor_) return;
    if (at == *anchor_) return Clear();
    Select(*anchor_, at, unit);
}

void Selection::Select(Coordinate from, Coordinate to, Unit unit) {
    start_ = std::min(from, to);
    end_ = std::max(from, to);
    if (unit == Unit::Character) return;
    start_.column = 0;
    end_ = {end_.row + 1, 0};
}

}  // namespace kvdmgui
