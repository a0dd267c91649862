#pragma once

#include <QLineEdit>

#include "client/core/model/project_tree.h"
#include "client/dialogs/controls/dialog.h"
#include "client/dialogs/controls/project_tree_view.h"

namespace scc {

// Chooses the project, and the working folder, that an IDE's project is bound to.
class CProjectBrowseDlg : public ryx::Dialog {
    Q_OBJECT

public:
    struct Preset {
        QString projectName;
        QString folder;
        bool mayNameProject = false;
        bool mayChangeFolder = false;
    };

    // The tree must outlive the dialog, which follows its changes.
    CProjectBrowseDlg(const ryx::ProjectTree& tree, const Preset& preset, QWidget* parent);

    // The selected project, or, where a project may be named, the one of the given name below it.
    QString Project() const;
    // Absolute, or empty.
    QString Folder() const;

signals:
    void refreshRequested();

private:
    bool Validate() override;
    void BrowseForFolder();

    ryx::ProjectTreeView* projects_;
    QLineEdit* projectName_;
    QLineEdit* folder_;
};

}  // namespace scc
