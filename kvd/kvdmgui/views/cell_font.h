#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <QRawFont>
#include <QString>

class QPainter;

namespace kvdmgui {

// Draws text on a grid. Each glyph is placed by itself, because a font's own advances stray from the grid at fractional
// screen scales and wherever another font has to stand in.
class CellFont {
public:
    explicit CellFont(const QFont& font);

    int CellWidth() const { return cellWidth_; }
    int LineHeight() const { return lineHeight_; }

    // Draws with the painter's pen, some of it only at the next Flush. `cell` is the top left of the first column.
    void Put(QPainter& painter, QStringView character, QPoint cell, int columns);
    void Flush(QPainter& painter);

private:
    quint32 GlyphOf(QChar character) const;

    QFont font_;
    QRawFont rawFont_;
    int cellWidth_;
    int lineHeight_;
    int baseline_;
    QList<quint32> glyphs_;
    QList<QPointF> positions_;
};

}  // namespace kvdmgui
