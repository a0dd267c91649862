#pragma once

#include <compare>
#include <optional>

namespace kvdmgui {

// A place between two units of text. Row "line count + 1", column 0 is the end of the document.
struct Coordinate {
    int row = 1;
    int column = 0;

    std::strong_ordering operator<=>(const Coordinate&) const = default;
};

// The selected text of a pane, and what each mouse gesture does to it.
class Selection {
public:
    enum class Unit { Character, Row };

    bool IsEmpty() const { return start_ == end_; }
    Coordinate Start() const { return start_; }
    Coordinate End() const { return end_; }
    bool Contains(Coordinate at) const { return start_ <= at && at < end_; }

    // Keeps the anchor.
    void Clear() { start_ = end_ = {}; }
    void SelectAll(int lineCount);

    void Click(Coordinate at, Unit unit);
    void ShiftClick(Coordinate at, Unit unit);
    void DragTo(Coordinate at, Unit unit);

private:
    void Select(Coordinate from, Coordinate to, Unit unit);

    Coordinate start_;
    Coordinate end_;
    std::optional<Coordinate> anchor_;
};

}  // namespace kvdmgui
