#pragma once

#include "client/core/protocol/requests.h"
#include "client/dialogs/controls/dialog.h"
#include "client/dialogs/controls/project_tree_view.h"
#include "client/dialogs/files/file_chooser.h"

namespace ryx {

// Picks files, or one whole project, to be shared into the target. Whoever opens it carries out what its signals ask
// for.
class CShareDlg : public Dialog {
    Q_OBJECT

public:
    // The tree must outlive the dialog.
    CShareDlg(const ProjectTree& tree, QString target, bool canBranch, QWidget* parent);

    void accept() override;

signals:
    // The files show once the tree has them.
    void fileListNeeded(const QString& project);
    void shareFilesRequested(const std::vector<ryx::ChosenFile>& files, bool branch);
    void shareProjectRequested(const QString& project, const ryx::requests::ShareProjectOptions& options);

private:
    void OnProjectSelected();
    void ListFiles();
    // False when the dialog is to stay open.
    bool ShareProject();

    const ProjectTree& tree_;
    QString target_;
    ProjectTreeView* projects_;
    QComboBox* types_;
    FileChooser* chooser_ = new FileChooser(tr("&Files:"), tr("Files to &share:"));
    QCheckBox* recursive_ = CheckBox("recursive", tr("Recursive"));
    QCheckBox* branch_ = CheckBox("branch", tr("Branch after share"));
};

}  // namespace ryx
