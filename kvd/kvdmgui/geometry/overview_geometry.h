#pragma once

#include <QRect>

#include "kvd/kvdmgui/geometry/navigation.h"

namespace kvdmgui {

inline constexpr int kOverviewPanelWidth = 16;

// One document in the overview strip. The longest document fills the strip's height, and the others are to scale.
class OverviewColumn {
public:
    OverviewColumn(int panel, int lineCount, int mostLines, int stripHeight);

    // Empty when there is nothing to draw.
    QRect Frame() const;
    // Never too thin to see.
    QRect Bar(const Change& change) const;
    // Stands beside the column, for the lines in sight.
    QRect Marker(const Viewport& viewport) const;
    int LineAt(int y) const;

private:
    int YOf(int line) const;

    int left_;
    int lineCount_;
    int height_ = 0;
};

}  // namespace kvdmgui
