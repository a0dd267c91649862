#include "kvd/kvdmgui/geometry/overview_geometry.h"

#include <algorithm>

namespace kvdmgui {
namespace {

constexpr int kColumnOffset = 4;
constexpr int kColumnWidth = 8;
constexpr int kMarkerWidth = 2;
constexpr int kLeastStripHeight = 3;
constexpr int kLeastBarHeight = 4;
constexpr int kLeastMarkerHeight = 3;

// Millions of lines times a screen's pixels do not fit an int.
int Scale(std::int64_t value, int numerator, int denominator) {
    return static_cast<int>(value * numerator / denominator);
}

}  // namespace

OverviewColumn::OverviewColumn(int panel, int lineCount, int mostLines, int stripHeight)
    : left_(panel * kOverviewPanelWidth), lineCount_(lineCount) {
    if (stripHeight >= kLeastStripHeight && mostLines > 0) height_ = Scale(lineCount, stripHeight, mostLines);
}

QRect OverviewColumn::Frame() const {
    return {left_ + kColumnOffset, 0, kColumnWidth, height_};
}

int OverviewColumn::YOf(int line) const {
    return line > lineCount_ ? height_ - 1 : Scale(line - 1, height_ - 1, lineCount_) + 1;
}

QRect OverviewColumn::Bar(const Change& change) const {
    const int innerTop = 1;
    const int innerBottom = height_ - 1;
    int top = YOf(change.firstLine);
    int bottom = YOf(change.endLine);
    if (bottom - top < kLeastBarHeight) {
        if (bottom == innerBottom) {
            top = bottom - kLeastBarHeight;
        } else if (top == innerTop) {
            bottom = top + kLeastBarHeight;
        } else {
            top -= kLeastBarHeight / 2;
            bottom += kLeastBarHeight / 2;
        }
    }
    return QRect(Frame().x(), top, kColumnWidth, bottom - top) & Frame().adjusted(1, 1, -1, -1);
}

QRect OverviewColumn::Marker(const Viewport& viewport) const {
    if (height_ == 0) return {};
    const int above = viewport.firstLine - 1;
    int top = Scale(above, height_ - 2, lineCount_) + 1;
    int bottom = Scale(std::min(above + viewport.linesPerPage, lineCount_), height_ - 2, lineCount_) + 1;
    if (bottom - top < kLeastMarkerHeight) {
        if (top == 1) {
            bottom = kLeastMarkerHeight;
        } else if (bottom < height_ - 2) {
            --top;
            ++bottom;
        } else {
            top = bottom - kLeastMarkerHeight;
        }
    }
    return {left_, top, kMarkerWidth, bottom - top};
}

int OverviewColumn::LineAt(int y) const {
    return Scale(lineCount_, y, height_) + 1;
}

}  // namespace kvdmgui
