#include <gmock/gmock.h>

#include <QStandardItemModel>

#include "client/dialogs/controls/project_tree_view.h"
#include "client/dialogs/controls/sel_list_ctrl.h"
#include "tests/support/windows/widgets.h"

namespace ryx {
namespace {

using testing::ElementsAre;

TEST(SelListCtrl, ReportsSelectedRowsAscending) {
    QStandardItemModel model(8, 3);
    CSelListCtrl list;
    list.setModel(&model);
    EXPECT_FALSE(list.HasSelection());
    EXPECT_EQ(list.GetFirstSelected(), -1);

    list.SelectRows({5, 6});
    list.selectionModel()->select(model.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(list.GetFirstSelected(), 2);
    EXPECT_THAT(list.GetSelectedItems(), ElementsAre(2, 5, 6));
}

TEST(ProjectTreeView, KeepsExpansionAndSelectionByPathAndFallsBackToAnAncestor) {
    ProjectTree tree;
    ProjectTreeView view(tree);
    QStringList selected;
    QObject::connect(&view, &ProjectTreeView::projectSelected, [&](const QString& path) { selected << path; });
    tree.InsertProjectPath("$/M/Deep/Leaf");
    view.SelectProject("$/M/Deep/Leaf");

    tree.InsertProjectPath("$/A");
    EXPECT_EQ(ProjectTreeModel::PathOf(view.selectionModel()->selectedIndexes().value(0)), "$/M/Deep/Leaf");
    EXPECT_TRUE(view.isExpanded(view.currentIndex().parent()));

    tree.RemoveProject("$/M/Deep");
    tree.DeleteAllItems();
    EXPECT_THAT(selected, ElementsAre("$/", "$/M/Deep/Leaf", "$/M", ""));
}

}  // namespace
}  // namespace ryx
