#include "client/dialogs/controls/project_tree_view.h"

#include <QHeaderView>
#include <QScrollBar>

#include "client/core/model/database_path.h"

namespace ryx {

ProjectTreeView::ProjectTreeView(const ProjectTree& tree, QWidget* parent)
    : QTreeView(parent), model_(new ProjectTreeModel(tree, this)) {
    setObjectName("projectTree");
    setModel(model_);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    // Deep projects are reached by scrolling sideways.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    connect(this, &QTreeView::expanded, [this](const QModelIndex& index) { expanded_ << model_->PathOf(index); });
    connect(this, &QTreeView::collapsed, [this](const QModelIndex& index) { expanded_ -= model_->PathOf(index); });
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { scrollPosition_ = verticalScrollBar()->value(); });
    connect(&tree, &ProjectTree::projectMoved, this, &ProjectTreeView::FollowMove);
    // The tree's signal, unlike the model's, comes after the selection model too has been reset.
    connect(&tree, &ProjectTree::restructured, this, &ProjectTreeView::Restore);
    connect(&tree, &ProjectTree::reloaded, viewport(), qOverload<>(&QWidget::update));
    Restore();
}

void ProjectTreeView::SelectProject(const QString& path) {
    const QModelIndex index = model_->IndexOf(path);
    if (!index.isValid() || IsExcluded(path)) return;
    setCurrentIndex(index);
    scrollTo(index);
}

void ProjectTreeView::SelectParentOf(const QString& path) {
    SelectProject(SplitAtLastSeparator(path).parent);
    expand(currentIndex());
}

void ProjectTreeView::Exclude(const QString& path) {
    excluded_ = path;
    HideExcluded();
}

QString ProjectTreeView::ProjectAt(const QPoint& point) const {
    return ProjectTreeModel::PathOf(indexAt(point));
}

void ProjectTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    if (current.isValid()) SetCurrent(ProjectTreeModel::PathOf(current));
}

QItemSelectionModel::SelectionFlags ProjectTreeView::selectionCommand(const QModelIndex& index, const QEvent*) const {
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

void ProjectTreeView::resizeEvent(QResizeEvent* event) {
    header()->setMinimumSectionSize(viewport()->width());
    QTreeView::resizeEvent(event);
}

void ProjectTreeView::Restore() {
    if (!model_->IndexOf(kRootPath).isValid()) {
        expanded_.clear();
        SetCurrent({});
        return;
    }

    if (current_.isEmpty()) expanded_ << kRootPath;
    for (const QString& path : std::exchange(expanded_, {})) expand(model_->IndexOf(path));
    HideExcluded();

    QString path = !moved_.isEmpty() ? std::exchange(moved_, {}) : current_.isEmpty() ? kRootPath : current_;
    while (path != kRootPath && (!model_->IndexOf(path).isValid() || IsExcluded(path))) {
        path = SplitAtLastSeparator(path).parent;
    }
    setCurrentIndex(model_->IndexOf(path));
    if (scrollPosition_ > 0) executeDelayedItemsLayout();
    verticalScrollBar()->setValue(scrollPosition_);
}

// A renamed or moved project stays selected and expanded as it was.
void ProjectTreeView::FollowMove(const QString& from, const QString& to) {
    const auto moved = [&](const QString& path) {
        return IsWithinProject(path, from) ? to + path.sliced(from.size()) : path;
    };
    QSet<QString> expanded;
    for (const QString& path : std::as_const(expanded_)) expanded << moved(path);
    expanded_ = std::move(expanded);
    if (IsWithinProject(current_, from)) moved_ = moved(current_);
    if (!excluded_.isEmpty()) excluded_ = moved(excluded_);
}

bool ProjectTreeView::IsExcluded(const QString& path) const {
    return !excluded_.isEmpty() && IsWithinProject(path, excluded_);
}

// A reset of the model shows every row again.
void ProjectTreeView::HideExcluded() {
    const QModelIndex index = model_->IndexOf(excluded_);
    if (index.isValid()) setRowHidden(index.row(), index.parent(), true);
}

void ProjectTreeView::SetCurrent(const QString& path) {
    if (std::exchange(current_, path) != path) emit projectSelected(path);
}

}  // namespace ryx
