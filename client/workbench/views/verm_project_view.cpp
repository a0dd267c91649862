#include "client/workbench/views/verm_project_view.h"

#include <QDropEvent>
#include <QPainter>
#include <QTimer>

#include "client/workbench/views/pane_input.h"

namespace ryx {
namespace {

constexpr int kDropHighlightAlpha = 90;

}  // namespace

bool CVermProjectView::viewportEvent(QEvent* event) {
    return (busy_ && IsMouseButtonEvent(*event)) || ProjectTreeView::viewportEvent(event);
}

void CVermProjectView::focusInEvent(QFocusEvent* event) {
    emit focused();
    ProjectTreeView::focusInEvent(event);
}

void CVermProjectView::dragEnterEvent(QDragEnterEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(!DraggedPaths(*event->mimeData()).isEmpty());
}

void CVermProjectView::dragMoveEvent(QDragMoveEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
    HighlightDropTarget(indexAt(event->position().toPoint()));
}

void CVermProjectView::dragLeaveEvent(QDragLeaveEvent*) {
    HighlightDropTarget({});
}

void CVermProjectView::dropEvent(QDropEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
    HighlightDropTarget({});
    QString project = ProjectAt(event->position().toPoint());
    if (project.isEmpty()) project = GetCurrentProjectPath();
    QTimer::singleShot(
        0, this, [this, project, paths = DraggedPaths(*event->mimeData())] { emit pathsDropped(paths, project); });
}

void CVermProjectView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    ProjectTreeView::drawRow(painter, option, index);
    if (index != dropTarget_) return;
    QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    highlight.setAlpha(kDropHighlightAlpha);
    painter->fillRect(visualRect(index), highlight);
}

void CVermProjectView::HighlightDropTarget(const QModelIndex& index) {
    dropTarget_ = index;
    viewport()->update();
}

}  // namespace ryx
