#pragma once

#include <QAbstractItemModel>

#include "client/core/model/project_tree.h"

namespace ryx {

// Presents the projects of a tree, which must outlive it. Resets whenever the tree is restructured.
class ProjectTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    ProjectTreeModel(const ProjectTree& tree, QObject* parent);

    QModelIndex IndexOf(const QString& path) const;
    // Empty for an invalid index.
    static QString PathOf(const QModelIndex& index);

    QModelIndex index(int row, int column, const QModelIndex& parent) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QModelIndex IndexOf(const CProjectRecord* project) const;

    const ProjectTree& tree_;
};

}  // namespace ryx
