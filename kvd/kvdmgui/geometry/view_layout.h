#pragma once

#include <vector>

#include <QRect>

namespace kvdmgui {

// Where a file view's splitters stand, as rising percentages of its width: one for two panels, two for three.
using Splits = std::vector<int>;

Splits EvenSplits(int panelCount);
// The splits after one splitter was dragged to `x`. It pushes along a splitter that it meets.
Splits DragSplitter(Splits splits, int splitter, int x, int viewWidth);

struct ViewMetrics {
    QSize size;
    int headerHeight = 0;
    int frameWidth = 0;
    int scrollBarExtent = 0;
};

struct ViewLayout {
    QRect overview;
    std::vector<QRect> headers;
    std::vector<QRect> panels;
    std::vector<QRect> gutters;
    std::vector<QRect> splitters;
};

ViewLayout LayOutView(const Splits& splits, const ViewMetrics& metrics);

}  // namespace kvdmgui
