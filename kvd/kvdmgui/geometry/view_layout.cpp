#include "kvd/kvdmgui/geometry/view_layout.h"

#include <algorithm>

#include "kvd/kvdmgui/geometry/overview_geometry.h"

namespace kvdmgui {
namespace {

constexpr int kOverviewGap = 4;
constexpr int kHeaderGap = 3;
constexpr int kGutterWidth = 30;
constexpr int kSplitterInset = 5;
constexpr int kWhole = 100;

int OverviewWidth(const Splits& splits) {
    return kOverviewPanelWidth * (static_cast<int>(splits.size()) + 1);
}

QRect Between(int left, int top, int right, int bottom) {
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

Splits EvenSplits(int panelCount) {
    return panelCount == 2 ? Splits{50} : Splits{33, 67};
}

Splits DragSplitter(Splits splits, int splitter, int x, int viewWidth) {
    const int start = OverviewWidth(splits) + kOverviewGap;
    if (viewWidth <= start) return splits;

    const int percent = (std::clamp(x, start, viewWidth) - start) * kWhole / (viewWidth - start);
    splits[splitter] = percent;
    splits.front() = std::min(splits.front(), percent);
    splits.back() = std::max(splits.back(), percent);
    return splits;
}

ViewLayout LayOutView(const Splits& splits, const ViewMetrics& metrics) {
    const int width = metrics.size.width();
    const int top = metrics.headerHeight + kHeaderGap;
    const int bottom = metrics.size.height();
    const int scrollRow = bottom - metrics.scrollBarExtent;

    ViewLayout layout{.overview = Between(0, top, OverviewWidth(splits), bottom)};
    int left = OverviewWidth(splits) + kOverviewGap;
    const auto addPanel = [&](int right) {
        layout.headers.push_back(Between(left, 0, right, metrics.headerHeight));
        layout.panels.push_back(Between(left, top, right, bottom));
    };

    const int shared = std::max(0, width - left - kGutterWidth * static_cast<int>(splits.size()));
    int previous = 0;
    for (const int percent : splits) {
        const int right = left + shared * (percent - previous) / kWhole;
        addPanel(right);
        const QRect gutter =
            Between(right + 1, top + metrics.frameWidth, right + kGutterWidth, scrollRow - metrics.frameWidth);
        layout.gutters.push_back(gutter);
        layout.splitters.push_back(
            Between(gutter.x() + kSplitterInset, scrollRow, right + kGutterWidth - kSplitterInset, bottom));
        left = right + kGutterWidth + 1;
        previous = percent;
    }
    addPanel(width);
    return layout;
}

}  // namespace kvdmgui
