#pragma once

#include <map>
#include <vector>

#include "client/core/model/project_tree.h"
#include "client/core/settings/setting.h"
#include "client/dialogs/controls/dialog.h"
#include "client/dialogs/controls/sel_list_ctrl.h"
#include "client/dialogs/controls/table_model.h"

namespace ryx {

struct SearchResults {
    std::vector<FoundFile> files;
    QString statusWord;
    // Who is logged in, also when another user's check-outs were searched: only one's own can be checked in or undone.
    QString user;
};

// Its owner keeps it from one list of results to the next.
struct SearchOrder {
    int column = 0;
    Qt::SortOrder direction = Qt::AscendingOrder;
};

// Lists the files that a search has found. Whoever opens it carries out the actions that the user picks.
class CSearchResultsDlg : public Dialog {
    Q_OBJECT

public:
    enum class Action { View, Get, CheckOut, CheckIn, UndoCheckOut, ShowDifferences, ShowMerge, ShowHistory };

    // The tree and the order must outlive the dialog. The provider's variant offers only Show Merge.
    CSearchResultsDlg(SearchResults results, const ProjectTree& tree, SearchOrder& order, Program program,
                      QWidget* parent);

    bool IsSearchFor(QLatin1String statusWord) const;
    void RemoveFiles(const QStringList& paths);

signals:
    // With the database paths of the selected files, of which there is at least one.
    void actionRequested(ryx::CSearchResultsDlg::Action action, const QStringList& paths);

private:
    using Model = TableModel<FoundFile>;

    std::vector<Model::Column> Columns() const;
    QIcon IconOf(const FoundFile& file) const;
    QStringList SelectedPaths() const;
    QBoxLayout* MakeButtons(Program program);
    void Sort();
    void UpdateButtons();

    const ProjectTree& tree_;
    SearchOrder& order_;
    QString statusWord_;
    QString user_;
    Model* model_;
    CSelListCtrl* list_ = Named("results", new CSelListCtrl);
    std::map<Action, QPushButton*> buttons_;
};

}  // namespace ryx
