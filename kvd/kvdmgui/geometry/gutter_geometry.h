#pragma once

#include <array>
#include <vector>

#include <QRect>

#include "kvd/kvdmgui/geometry/navigation.h"

namespace kvdmgui {

inline constexpr int kBandWidth = 8;

// The panel on one side of a gutter.
struct GutterSide {
    Changes changes;
    Viewport viewport;
};

// A change against one panel. Far out of sight, its coordinates are clamped.
struct Band {
    Change change;
    QRect rect;
    int middle = 0;
};

// The left band and the right.
using GutterItem = std::array<Band, 2>;

// The changes between two panels that are in sight in either, or whose joining line crosses the gutter. The first
// visible line of both panels is at y 0.
std::vector<GutterItem> PlaceGutterItems(const GutterSide& left, const GutterSide& right, int lineHeight, int width);

}  // namespace kvdmgui
