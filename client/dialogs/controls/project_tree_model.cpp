#include "client/dialogs/controls/project_tree_model.h"

#include "client/dialogs/controls/icons.h"

namespace ryx {
namespace {

const CProjectRecord* RecordOf(const QModelIndex& index) {
    return static_cast<const CProjectRecord*>(index.constInternalPointer());
}

}  // namespace

ProjectTreeModel::ProjectTreeModel(const ProjectTree& tree, QObject* parent) : QAbstractItemModel(parent), tree_(tree) {
    connect(&tree, &ProjectTree::aboutToRestructure, this, [this] { beginResetModel(); });
    connect(&tree, &ProjectTree::restructured, this, [this] { endResetModel(); });
    connect(&tree, &ProjectTree::projectChanged, this, [this](const QString& path) {
        if (const QModelIndex changed = IndexOf(path); changed.isValid()) emit dataChanged(changed, changed);
    });
}

QModelIndex ProjectTreeModel::IndexOf(const QString& path) const {
    return IndexOf(tree_.FindProjectItem(path));
}

QString ProjectTreeModel::PathOf(const QModelIndex& index) {
    return index.isValid() ? RecordOf(index)->GetProjectPath() : QString();
}

QModelIndex ProjectTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent)) return {};
    return createIndex(row, column, parent.isValid() ? RecordOf(parent)->Children()[row].get() : tree_.Root());
}

QModelIndex ProjectTreeModel::parent(const QModelIndex& child) const {
    return child.isValid() ? IndexOf(RecordOf(child)->Parent()) : QModelIndex();
}

int ProjectTreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return static_cast<int>(RecordOf(parent)->Children().size());
    return tree_.Root() ? 1 : 0;
}

QVariant ProjectTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return RecordOf(index)->Name();
    if (role == Qt::DecorationRole) return ProjectIcon(*RecordOf(index));
    return {};
}

QModelIndex ProjectTreeModel::IndexOf(const CProjectRecord* project) const {
    return project ? createIndex(project->Parent() ? project->Row() : 0, 0, project) : QModelIndex();
}

}  // namespace ryx
