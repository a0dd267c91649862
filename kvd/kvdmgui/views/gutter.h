#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QWidget>

#include "kvd/kvdmgui/geometry/gutter_geometry.h"
#include "kvd/kvdmgui/views/edit_window.h"

namespace kvdmgui {

// Stands between two panels, level with their text, and joins the two sides of each change. Its bands are the handles
// for copying a change across.
class kvdmgui_gutter_v : public QWidget {
    Q_OBJECT

public:
    kvdmgui_gutter_v(const EditWindow& left, const EditWindow& right, const Host& host, QWidget* parent);

signals:
    void DefaultRequested(const kvdmgui::BlockRequest& request);
    void MenuRequested(const kvdmgui::BlockRequest& request, QPoint screenPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::vector<GutterItem> Items() const;
    std::optional<BlockRequest> HitTest(QPoint position) const;
    void PaintReferenceRow(QPainter& painter) const;

    std::array<const EditWindow*, 2> panes_;
    const Host& host_;
};

}  // namespace kvdmgui
