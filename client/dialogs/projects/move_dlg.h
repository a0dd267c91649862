#pragma once

#include "client/dialogs/controls/dialog.h"
#include "client/dialogs/controls/project_tree_view.h"

namespace ryx {

// Picks the project into which a project, or some of its files, are moved.
class CMoveDlg : public Dialog {
    Q_OBJECT

public:
    // No files means the project itself.
    CMoveDlg(const ProjectTree& tree, const QString& project, const QStringList& files, QWidget* parent);

    QString Destination() const { return projects_->GetCurrentProjectPath(); }

private:
    ProjectTreeView* projects_;
};

}  // namespace ryx
