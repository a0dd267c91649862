#include "kvd/kvdmgui/views/cell_font.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>

namespace kvdmgui {
namespace {

// More marks on one character than any script uses.
constexpr qsizetype kLongestCluster = 16;

}  // namespace

CellFont::CellFont(const QFont& font) : font_(font), rawFont_(QRawFont::fromFont(font)) {
    const QFontMetrics metrics(font);
    cellWidth_ = std::max(1, metrics.horizontalAdvance('x'));
    // The top pixel of a row is for the line that marks a missing block.
    lineHeight_ = std::max(metrics.height(), metrics.lineSpacing()) + 1;
    baseline_ = metrics.ascent() + 1;
}

quint32 CellFont::GlyphOf(QChar character) const {
    quint32 glyph = 0;
    int count = 1;
    return rawFont_.glyphIndexesForChars(&character, 1, &glyph, &count) ? glyph : 0;
}

void CellFont::Put(QPainter& painter, QStringView character, QPoint cell, int columns) {
    if (columns == 0 || character.front() == ' ' || character.front() == '\t') return;
    const QChar replacement = QChar::ReplacementCharacter;
    if (character.front().category() == QChar::Other_Control) character = QStringView(&replacement, 1);

    const QPointF origin(cell.x(), cell.y() + baseline_);
    if (const quint32 glyph = character.size() == 1 && columns == 1 ? GlyphOf(character.front()) : 0) {
        glyphs_ << glyph;
        positions_ << origin;
        return;
    }

    // What comes from another font is centred in its cell, and narrowed when it is wider.
    const QString text = character.left(kLongestCluster).toString();
    const qreal room = columns * cellWidth_;
    const qreal advance = QFontMetricsF(font_).horizontalAdvance(text);
    painter.save();
    painter.setFont(font_);
    painter.translate(origin + QPointF(std::max(0.0, (room - advance) / 2), 0));
    if (advance > room) painter.scale(room / advance, 1);
    painter.drawText(QPointF(), text);
    painter.restore();
}

void CellFont::Flush(QPainter& painter) {
    if (glyphs_.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(rawFont_);
    run.setRawData(glyphs_.constData(), positions_.constData(), static_cast<int>(glyphs_.size()));
    painter.drawGlyphRun({}, run);
    glyphs_.clear();
    positions_.clear();
}

}  // namespace kvdmgui
