#include "kvd/kvdmgui/views/gutter.h"

#include <QMouseEvent>
#include <QPainter>

#include "kvd/kvdmgui/views/outline.h"

namespace kvdmgui {
namespace {

constexpr int kStubLength = 4;

}  // namespace

kvdmgui_gutter_v::kvdmgui_gutter_v(const EditWindow& left, const EditWindow& right, const Host& host, QWidget* parent)
    : QWidget(parent), panes_{&left, &right}, host_(host) {
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    for (const EditWindow* pane : panes_) connect(pane, &EditWindow::ViewportChanged, this, [this] { update(); });
}

std::vector<GutterItem> kvdmgui_gutter_v::Items() const {
    const auto [left, right] = panes_;
    return PlaceGutterItems({left->DocumentChanges(), left->View()}, {right->DocumentChanges(), right->View()},
                            left->Page().LineHeight(), width());
}

std::optional<BlockRequest> kvdmgui_gutter_v::HitTest(QPoint position) const {
    for (const GutterItem& item : Items()) {
        for (const int side : {0, 1}) {
            if (!item[side].rect.contains(position)) continue;
            return BlockRequest{panes_[side]->Document(), panes_[1 - side]->Document(), item[side].change};
        }
    }
    return std::nullopt;
}

void kvdmgui_gutter_v::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (host_.Properties().Get(kVerticalSync)) PaintReferenceRow(painter);

    const std::vector<GutterItem> items = Items();
    for (const GutterItem& item : items) {
        for (const Band& band : item) FillOutlined(painter, band.rect, host_.Colors(), SlotOf(band.change.code));
    }

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.translate(0, 0.5);
    for (const auto& [left, right] : items) {
        const QPoint line[] = {{kBandWidth, left.middle},
                               {kBandWidth + kStubLength, left.middle},
                               {width() - kBandWidth - kStubLength, right.middle},
                               {width() - kBandWidth, right.middle}};
        painter.drawPolyline(line, std::size(line));
    }
}

// The row that synchronised scrolling lines up.
void kvdmgui_gutter_v::PaintReferenceRow(QPainter& painter) const {
    const Viewport& view = panes_[0]->View();
    const int lineHeight = panes_[0]->Page().LineHeight();
    const int top = (view.ReferenceLine() - view.firstLine) * lineHeight;
    for (const int y : {top, top + lineHeight}) {
        painter.fillRect(0, y, width(), 1, palette().dark());
        painter.fillRect(0, y + 1, width(), 1, palette().light());
    }
}

void kvdmgui_gutter_v::mouseMoveEvent(QMouseEvent* event) {
    const auto hit = HitTest(event->pos());
    setCursor(hit && hit->change.HasLines() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void kvdmgui_gutter_v::mousePressEvent(QMouseEvent* event) {
    const auto hit = HitTest(event->pos());
    if (hit && event->button() == Qt::LeftButton) emit DefaultRequested(*hit);
    if (hit && event->button() == Qt::RightButton) emit MenuRequested(*hit, mapToGlobal(event->pos()));
}

// The second click would copy whichever block the first one has moved under the pointer.
void kvdmgui_gutter_v::mouseDoubleClickEvent(QMouseEvent*) {}

}  // namespace kvdmgui
