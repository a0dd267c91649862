#include "kvd/kvdmgui/views/overview_strip.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "kvd/kvdmgui/views/outline.h"

namespace kvdmgui {
namespace {

// Qt itself puts a tip below the pointer.
constexpr QPoint kTipOffset(15, 0);

}  // namespace

OverviewStrip::OverviewStrip(std::vector<EditWindow*> panes, const Host& host, QWidget* parent)
    : QWidget(parent), panes_(std::move(panes)), host_(host) {
    setObjectName("overviewStrip");
    setMouseTracking(true);
    for (const EditWindow* pane : panes_) connect(pane, &EditWindow::ViewportChanged, this, [this] { update(); });
}

void OverviewStrip::Redraw() {
    columns_ = {};
    update();
}

OverviewColumn OverviewStrip::Column(size_t panel) const {
    int mostLines = 0;
    for (const EditWindow* pane : panes_) mostLines = std::max(mostLines, pane->View().lineCount);
    return {static_cast<int>(panel), panes_[panel]->View().lineCount, mostLines, height()};
}

void OverviewStrip::DrawColumns() {
    columns_ = QPixmap(size() * devicePixelRatio());
    columns_.setDevicePixelRatio(devicePixelRatio());
    columns_.fill(Qt::transparent);

    QPainter painter(&columns_);
    for (size_t panel = 0; panel < panes_.size(); ++panel) {
        const OverviewColumn column = Column(panel);
        if (column.Frame().isEmpty()) continue;
        FillOutlined(painter, column.Frame(), host_.Colors(), Slot::OverviewColumn);
        for (const Change& change : panes_[panel]->DocumentChanges()) {
            if (change.Differs()) FillOutlined(painter, column.Bar(change), host_.Colors(), SlotOf(change.code));
        }
    }
}

void OverviewStrip::paintEvent(QPaintEvent*) {
    if (columns_.size() != size() * devicePixelRatio()) DrawColumns();
    QPainter painter(this);
    painter.drawPixmap(0, 0, columns_);
    for (size_t panel = 0; panel < panes_.size(); ++panel) {
        const QRect marker = Column(panel).Marker(panes_[panel]->View());
        if (!marker.isEmpty()) painter.fillRect(marker, palette().windowText());
    }
}

void OverviewStrip::mouseMoveEvent(QMouseEvent* event) {
    QString tip;
    for (size_t panel = 0; panel < panes_.size(); ++panel) {
        const OverviewColumn column = Column(panel);
        if (!column.Frame().contains(event->pos())) continue;
        tip = QString("%1/%2").arg(column.LineAt(event->pos().y())).arg(panes_[panel]->View().lineCount);
    }
    QToolTip::showText(mapToGlobal(event->pos()) + kTipOffset, tip, this, rect());
}

void OverviewStrip::mousePressEvent(QMouseEvent* event) {
    for (size_t panel = 0; panel < panes_.size(); ++panel) {
        const OverviewColumn column = Column(panel);
        if (event->button() != Qt::LeftButton || !column.Frame().contains(event->pos())) continue;
        EditWindow& pane = *panes_[panel];
        pane.ScrollToLine(pane.View().FirstLineToCentre(column.LineAt(event->pos().y())));
    }
}

}  // namespace kvdmgui
