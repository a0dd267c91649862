#pragma once

#include <vector>

#include <QPixmap>
#include <QWidget>

#include "kvd/kvdmgui/geometry/overview_geometry.h"
#include "kvd/kvdmgui/views/edit_window.h"

namespace kvdmgui {

// Each panel's whole document as a column, with its changes and the part that is in sight.
class OverviewStrip : public QWidget {
    Q_OBJECT

public:
    OverviewStrip(std::vector<EditWindow*> panes, const Host& host, QWidget* parent);

    // After the text or the colours have changed.
    void Redraw();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    OverviewColumn Column(size_t panel) const;
    void DrawColumns();

    std::vector<EditWindow*> panes_;
    const Host& host_;
    // Kept, so that scrolling does not draw every change of the documents again.
    QPixmap columns_;
};

}  // namespace kvdmgui
