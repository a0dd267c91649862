#pragma once

#include "client/dialogs/controls/project_tree_view.h"

namespace ryx {

// The left-hand pane.
class CVermProjectView : public ProjectTreeView {
    Q_OBJECT

public:
    using ProjectTreeView::ProjectTreeView;

    void SetBusy(bool busy) { busy_ = busy; }

signals:
    void focused();
    // Comes after the drag has ended. A drop beside the projects goes to the selected one.
    void pathsDropped(const QStringList& paths, const QString& project);

protected:
    bool viewportEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void HighlightDropTarget(const QModelIndex& index);

    bool busy_ = false;
    QPersistentModelIndex dropTarget_;
};

}  // namespace ryx
