#pragma once

#include <vector>

#include "client/dialogs/controls/dialog.h"
#include "client/dialogs/controls/text_list.h"
#include "client/dialogs/options/file_groups.h"
#include "client/dialogs/options/options_page.h"

namespace ryx {

// Edits the groups of file types that Add Files offers as filters.
class CFileTypesTab : public OptionsPage {
    Q_OBJECT

public:
    explicit CFileTypesTab(Settings& settings);

private:
    void ListGroups();
    void ShowSelectedGroup();
    void AddGroup();
    void DeleteGroup();

    std::vector<FileGroup> groups_;  // In the order of the list.
    TextList* list_ = new TextList("fileGroups");
    QLineEdit* types_ = LineEdit("fileTypes");
    QPushButton* delete_ = PushButton("deleteGroup", tr("D&elete"));
};

class CAddFileGroupDlg : public Dialog {
    Q_OBJECT

public:
    explicit CAddFileGroupDlg(QWidget* parent);

    QString Name() const { return name_->text().trimmed(); }

private:
    QLineEdit* name_ = LineEdit("name");
};

}  // namespace ryx
