#pragma once

#include <algorithm>

namespace kvdmgui {

// The part of a document that a text pane shows. Lines count from 1 and columns from 0.
struct Viewport {
    int lineCount = 0;
    int firstLine = 1;
    int linesPerPage = 1;
    int longestLine = 0;
    int firstColumn = 0;
    int visibleColumns = 1;

    int LastFirstLine() const { return std::max(1, lineCount - linesPerPage + 1); }
    int LastFirstColumn() const { return std::max(0, longestLine - visibleColumns); }
    int ClampLine(int first) const { return std::clamp(first, 1, LastFirstLine()); }
    int ClampColumn(int first) const { return std::clamp(first, 0, LastFirstColumn()); }

    // The middle row, which synchronised panels line up and from which navigation searches.
    int ReferenceLine() const { return firstLine + linesPerPage / 2; }
    // The first line that brings a line as near to the middle row as the document's ends allow.
    int FirstLineToCentre(int line) const { return ClampLine(line - linesPerPage / 2); }
};

}  // namespace kvdmgui
