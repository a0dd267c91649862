#pragma once

#include <vector>

#include "client/core/protocol/replies.h"
#include "client/dialogs/controls/dialog.h"
#include "client/dialogs/controls/sel_list_ctrl.h"
#include "client/dialogs/controls/table_model.h"

namespace ryx {

// Lists the user's open bugs, by project and milestone, and lets some of them be chosen.
class CBugsDlg : public Dialog {
    Q_OBJECT

public:
    CBugsDlg(std::vector<BugRecord> bugs, QWidget* parent);

    QStringList ChosenIds() const;

private:
    bool IsInChosenProject(const BugRecord& bug) const;
    void FillMilestones();
    void Refilter();
    void ShowDetails();

    std::vector<BugRecord> bugs_;
    TableModel<BugRecord>* model_;
    CSelListCtrl* list_;
    QComboBox* project_;
    QComboBox* milestone_;
    QPushButton* details_;
};

}  // namespace ryx
