#include "kvd/kvdmgui/views/panel.h"

#include <algorithm>

#include <QScrollBar>
#include <QToolButton>

#include "kvd/kvdmgui/window/icons.h"

namespace kvdmgui {
namespace {

void Adjust(QScrollBar& bar, int least, int most, int visible, int value) {
    const QSignalBlocker quiet(bar);
    bar.setRange(least, most);
    bar.setPageStep(std::max(1, visible - 1));
    bar.setValue(value);
}

}  // namespace

Panel::Panel(const Comparison& comparison, int document, Host& host, QWidget* parent)
    : QFrame(parent),
      pane_(new EditWindow(comparison, document, host, this)),
      vertical_(MakeScrollBar(Qt::Vertical, &EditWindow::ScrollToLine)),
      horizontal_(MakeScrollBar(Qt::Horizontal, &EditWindow::ScrollToColumn)),
      previous_(MakeArrow(Direction::Previous)),
      next_(MakeArrow(Direction::Next)) {
    setFrameShape(QFrame::StyledPanel);
    connect(pane_, &EditWindow::ViewportChanged, this, &Panel::FollowPane);
}

int Panel::ScrollBarExtent() const {
    return vertical_->sizeHint().width();
}

QScrollBar* Panel::MakeScrollBar(Qt::Orientation orientation, void (EditWindow::*scroll)(int)) {
    auto* bar = new QScrollBar(orientation, this);
    bar->setObjectName(orientation == Qt::Vertical ? "verticalBar" : "horizontalBar");
    connect(bar, &QScrollBar::valueChanged, pane_, scroll);
    return bar;
}

QToolButton* Panel::MakeArrow(Direction direction) {
    const bool next = direction == Direction::Next;
    auto* arrow = new QToolButton(this);
    arrow->setObjectName(next ? "nextChangeArrow" : "previousChangeArrow");
    arrow->setIcon(Icon(next ? "jump_down" : "jump_up"));
    arrow->setToolTip(next ? tr("Next Change (F7)") : tr("Previous Change (Shift+F7)"));
    arrow->setAutoRaise(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    connect(arrow, &QToolButton::clicked, this, [this, direction] { pane_->Go(direction, Stop::AtChange); });
    return arrow;
}

void Panel::FollowPane() {
    const Viewport& view = pane_->View();
    Adjust(*vertical_, 1, view.LastFirstLine(), view.linesPerPage, view.firstLine);
    Adjust(*horizontal_, 0, view.LastFirstColumn(), view.visibleColumns, view.firstColumn);
    previous_->setEnabled(pane_->CanGo(Direction::Previous, Stop::AtChange));
    next_->setEnabled(pane_->CanGo(Direction::Next, Stop::AtChange));
}

void Panel::resizeEvent(QResizeEvent*) {
    const int extent = ScrollBarExtent();
    const QRect inside = contentsRect();
    const QRect text(inside.topLeft(), (inside.size() - QSize(extent, extent)).expandedTo({0, 0}));
    const int right = text.x() + text.width();
    const int bottom = text.y() + text.height();

    pane_->setGeometry(text);
    vertical_->setGeometry(right, text.y(), extent, text.height() - 2 * extent);
    previous_->setGeometry(right, bottom - 2 * extent, extent, extent);
    next_->setGeometry(right, bottom - extent, extent, extent);
    horizontal_->setGeometry(text.x(), bottom, text.width(), extent);
}

}  // namespace kvdmgui
