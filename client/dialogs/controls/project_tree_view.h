#pragma once

#include <QSet>
#include <QTreeView>

#include "client/dialogs/controls/project_tree_model.h"

namespace ryx {

// Shows a tree, which must outlive it, with one project selected whenever there is any: at first the root. Expansion
// and selection are kept by path, and follow a project that is renamed or moved. When the selected project goes, its
// nearest ancestor is selected.
class ProjectTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit ProjectTreeView(const ProjectTree& tree, QWidget* parent = nullptr);

    // Empty while the tree is.
    const QString& GetCurrentProjectPath() const { return current_; }
    // Does nothing for a path that is not in the tree.
    void SelectProject(const QString& path);
    // Selects and expands the parent of the project, or the root itself.
    void SelectParentOf(const QString& path);
    // Neither shows nor selects the project, nor anything below it. Call it while another project is selected.
    void Exclude(const QString& path);
    // Empty when no project lies at that point of the viewport.
    QString ProjectAt(const QPoint& point) const;

signals:
    // May come while the tree announces a restructuring, so change the tree only from a queued connection.
    void projectSelected(const QString& path);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FollowMove(const QString& from, const QString& to);
    bool IsExcluded(const QString& path) const;
    void HideExcluded();
    void Restore();
    void SetCurrent(const QString& path);

    ProjectTreeModel* model_;
    QString current_;
    QString moved_;  // Where the selected project has gone, until it is selected there.
    QString excluded_;
    QSet<QString> expanded_;
    int scrollPosition_ = 0;
};

}  // namespace ryx
