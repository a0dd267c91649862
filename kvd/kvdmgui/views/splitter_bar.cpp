#include "kvd/kvdmgui/views/splitter_bar.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

namespace kvdmgui {
namespace {

constexpr int kHalfGap = 2;

}  // namespace

SplitterBar::SplitterBar(const ColorTable& colors, QWidget* parent) : QWidget(parent), colors_(colors) {
    setCursor(Qt::SizeHorCursor);
}

void SplitterBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colors_.Foreground(Slot::Splitter));
    painter.setBrush(colors_.Background(Slot::Splitter));
    painter.translate(QRectF(rect()).center());

    const int size = std::min(height() / 2, width() / 2 - 2 * kHalfGap);
    for (const int side : {-1, 1}) {
        const QPoint triangle[] = {{side * kHalfGap, -size}, {side * kHalfGap, size}, {side * (kHalfGap + size), 0}};
        painter.drawPolygon(triangle, std::size(triangle));
    }
}

void SplitterBar::mousePressEvent(QMouseEvent* event) {
    dragging_ = event->button() == Qt::LeftButton;
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && event->buttons() & Qt::LeftButton) emit Dragged(mapToParent(event->pos()).x());
}

void SplitterBar::mouseDoubleClickEvent(QMouseEvent* event) {
    dragging_ = false;
    if (event->button() == Qt::LeftButton) emit ResetRequested();
}

}  // namespace kvdmgui
