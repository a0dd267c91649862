#pragma once

#include <optional>
#include <span>

#include "kvd/core/change_codes.h"
#include "kvd/kvdmgui/geometry/viewport.h"

namespace kvdmgui {

// One document's view of a change block. The lists of all documents of a comparison run in parallel.
struct Change {
    std::uint32_t id = 0;
    kvd::ChangeCode code = kvd::kCommonText;
    int firstLine = 0;
    int endLine = 0;  // The first line after the block.

    bool HasLines() const { return firstLine < endLine; }
    // False for the side of a merge that took no part in the change.
    bool Differs() const { return code != kvd::kSideAsCenter; }
};

using Changes = std::span<const Change>;

enum class Direction { Previous, Next };
enum class Stop { AtChange, AtConflict };

// The first line that centres the nearest change beyond the middle row. Nothing when that would not move the panel.
std::optional<int> FindChange(Changes changes, const Viewport& viewport, Direction direction, Stop stop);
// The line at which a freshly loaded panel is centred: that of the first change below line 1.
std::optional<int> FirstChangeLine(Changes changes);

// The change that holds the line, or null.
const Change* ChangeAt(Changes changes, int line);

// The line of another document that stands beside a line: the same text, or the same share of a changed block.
int CorrespondingLine(Changes from, int line, Changes to);

}  // namespace kvdmgui
