#pragma once

#include <QPainter>
#include <QRect>

#include "kvd/kvdmgui/settings/color_table.h"

namespace kvdmgui {

// Fills the rectangle with a slot's background inside a border of its foreground. Made of fills, which unlike a pen's
// lines meet exactly at every screen scale.
inline void FillOutlined(QPainter& painter, const QRect& rect, const ColorTable& colors, Slot slot) {
    if (rect.isEmpty()) return;
    painter.fillRect(rect, colors.Foreground(slot));
    const QRect inside = rect.adjusted(1, 1, -1, -1);
    if (!inside.isEmpty()) painter.fillRect(inside, colors.Background(slot));
}

}  // namespace kvdmgui
