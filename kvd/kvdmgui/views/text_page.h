#pragma once

#include <map>

#include <QRect>

#include "kvd/kvdmgui/documents/comparison.h"
#include "kvd/kvdmgui/geometry/row_layout.h"
#include "kvd/kvdmgui/geometry/selection.h"
#include "kvd/kvdmgui/geometry/viewport.h"
#include "kvd/kvdmgui/views/cell_font.h"
#include "kvd/kvdmgui/window/host.h"

namespace kvdmgui {

// The rows of one document that are in sight: where they stand and how they are painted. No work here depends on the
// length of the document, nor, once a row is laid out, on the length of its line.
class TextPage {
public:
    TextPage(const Comparison& comparison, int document, const Host& host);

    const Viewport& View() const { return view_; }
    int CellWidth() const { return font_.CellWidth(); }
    int LineHeight() const { return font_.LineHeight(); }
    // Right of the line numbers, and down to the last whole row.
    QRect TextArea() const;

    // After the text or the settings have changed.
    void Reread();
    // The same rows once more, for the changes within lines that the engine left for later.
    void ReadRowsAgain();
    void Resize(QSize size);
    // Stays within the document.
    void MoveTo(int firstLine, int firstColumn);

    // Snaps to the nearer side of a character.
    int ColumnAt(int x) const;
    int RowAt(int y) const;
    Coordinate CoordinateAt(int row, int column) const;

    void Paint(QPainter& painter, const Selection& selection);

private:
    struct Row {
        Line line;
        RowLayout layout;
    };

    Row ReadRow(int number) const;
    int NumberAreaWidth() const;
    int TopOf(int row) const { return (row - view_.firstLine) * LineHeight(); }
    int XOf(int column) const { return NumberAreaWidth() + (column - view_.firstColumn) * CellWidth(); }
    void PaintText(QPainter& painter, int number, const Row& row, const Selection& selection);
    void PaintNumber(QPainter& painter, int number, const Row& row);
    void PaintGaps(QPainter& painter) const;

    const Comparison& comparison_;
    int document_;
    const Host& host_;
    CellFont font_;
    int tabWidth_ = 1;
    int numberDigits_ = 0;  // 0 when there are no line numbers.
    QSize size_;
    Viewport view_;
    std::map<int, Row> rows_;
};

}  // namespace kvdmgui
