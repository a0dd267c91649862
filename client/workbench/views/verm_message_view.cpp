#include "client/workbench/views/verm_message_view.h"

#include <algorithm>

#include <QScrollBar>

namespace ryx {
namespace {

constexpr int kBatchMs = 80;

}  // namespace

CVermMessageView::CVermMessageView() {
    setObjectName("statusWindow");
    setReadOnly(true);
    setTabChangesFocus(true);
    setLineWrapMode(NoWrap);
    setMaximumBlockCount(limit_);
    batch_.setSingleShot(true);
    connect(&batch_, &QTimer::timeout, this, &CVermMessageView::ShowNewLines);
}

void CVermMessageView::AddLine(QString text) {
    lines_ << text.replace('\r', ' ').replace('\n', ' ');
    if (lines_.size() > limit_) lines_.removeFirst();
    ++unshown_;
    if (!batch_.isActive()) batch_.start(kBatchMs);
}

void CVermMessageView::SetMaxLines(int limit) {
    if (limit < 0) return;
    limit_ = limit;
    setMaximumBlockCount(limit);
    lines_ = lines_.last(std::min<qsizetype>(limit, lines_.size()));
    unshown_ = lines_.size();
    ShowNewLines();
}

void CVermMessageView::Clear() {
    lines_.clear();
    ShowNewLines();
}

void CVermMessageView::ShowNewLines() {
    if (unshown_ >= lines_.size()) {
        setPlainText(lines_.join('\n'));
    } else if (unshown_ > 0) {
        appendPlainText(lines_.last(unshown_).join('\n'));
    }
    unshown_ = 0;
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    horizontalScrollBar()->setValue(0);
}

}  // namespace ryx
