#include "client/workbench/views/progress_pane.h"

#include <algorithm>

#include <QStyleOptionProgressBar>
#include <QStylePainter>

namespace ryx {
namespace {

constexpr int kFull = 100;
constexpr int kRepaintMs = 40;

}  // namespace

ProgressPane::ProgressPane() {
    setObjectName("progress");
    setMinimumHeight(fontMetrics().height() + 2);
}

void ProgressPane::SetProgress(int percent) {
    percent_ = std::clamp(percent, 0, kFull);
    if (!repaintTimer_) repaintTimer_ = startTimer(kRepaintMs);
}

QString ProgressPane::Text() const {
    if (percent_ == 0) return {};
    return QString::asprintf(percent_ < kFull ? " %02d%%" : "%03d%%", percent_);
}

void ProgressPane::paintEvent(QPaintEvent*) {
    if (percent_ == 0) return;
    QStyleOptionProgressBar bar;
    bar.initFrom(this);
    bar.state |= QStyle::State_Horizontal;
    bar.maximum = kFull;
    bar.progress = percent_;
    bar.text = Text();
    bar.textVisible = true;
    bar.textAlignment = Qt::AlignCenter;
    QStylePainter(this).drawControl(QStyle::CE_ProgressBar, bar);
}

void ProgressPane::timerEvent(QTimerEvent*) {
    killTimer(std::exchange(repaintTimer_, 0));
    update();
}

}  // namespace ryx
