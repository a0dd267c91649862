#pragma once

#include "client/dialogs/controls/dialog.h"

namespace ryx {

struct StatusSearch {
    QString statusWord;
    QString user;  // Whose check-outs to find. Empty for everyone's.
    bool refreshFirst = false;
    bool allProjects = false;
    bool recursive = false;
};

class CStatusSearchDlg : public Dialog {
    Q_OBJECT

public:
    CStatusSearchDlg(const QString& user, QWidget* parent);

    StatusSearch Search() const;

private:
    bool Validate() override;
    void UpdateControls();

    QComboBox* status_;
    QLineEdit* user_;
    QCheckBox* allUsers_ = CheckBox("allUsers", tr("All Users"));
    QCheckBox* refreshFirst_ =
        CheckBox("refreshFirst", tr("Refresh file lists (synchronize with server) before searching"));
    QRadioButton* currentProject_ = RadioButton("currentProject", tr("Search &current project"));
    QRadioButton* subprojects_ = RadioButton("subprojects", tr("Search current project and all &subprojects"), true);
    QRadioButton* allProjects_ = RadioButton("allProjects", tr("Search &all projects"));
};

}  // namespace ryx
