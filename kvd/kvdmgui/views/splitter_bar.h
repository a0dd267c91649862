#pragma once

#include <QWidget>

#include "kvd/kvdmgui/settings/color_table.h"

namespace kvdmgui {

// The handle under a gutter. It only tells where it was dragged; the view owns the layout.
class SplitterBar : public QWidget {
    Q_OBJECT

public:
    SplitterBar(const ColorTable& colors, QWidget* parent);

signals:
    // In the parent's coordinates.
    void Dragged(int x);
    void ResetRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const ColorTable& colors_;
    bool dragging_ = false;
};

}  // namespace kvdmgui
