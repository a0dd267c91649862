#pragma once

#include <vector>

#include <QStringView>

namespace kvdmgui {

// A line of text on the grid of a fixed-pitch font. A tab reaches to the next tab stop, East Asian characters take two
// columns, and surrogate pairs and combining marks stay with their character. The text is not copied.
class RowLayout {
public:
    // What is drawn, hit and selected as one.
    struct Cell {
        int unit = 0;
        int length = 0;  // 0 at the end of the row.
        int column = 0;
        int width = 0;
    };

    RowLayout(QStringView text, int tabWidth);

    QStringView Text() const { return text_; }
    int Width() const { return width_; }

    // The cell that covers a column, or the end of the row. Costs the same anywhere in a line of any length.
    Cell CellAt(int column) const;
    Cell Next(const Cell& cell) const { return CellFrom(cell.unit + cell.length, cell.column + cell.width); }

private:
    Cell CellFrom(int unit, int column) const;

    QStringView text_;
    int tabWidth_;
    int width_ = 0;
    std::vector<Cell> milestones_;
};

}  // namespace kvdmgui
