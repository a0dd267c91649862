#pragma once

#include <QLabel>

#include "client/workbench/views/file_list_ctrl.h"
#include "client/workbench/views/progress_pane.h"

namespace ryx {

// The right-hand pane: the working folder and the progress meter above the file list.
class CVermFileView : public QWidget {
    Q_OBJECT

public:
    CVermFileView(ProjectTree& tree, Settings& settings);

    CFileListCtrl& List() const { return *list_; }
    QWidget& FolderLabel() const { return *folderLabel_; }

    void SetWorkingFolderText(const QString& folder);
    void SetProgress(int percent) { progress_->SetProgress(percent); }

signals:
    void fileDoubleClicked();
    // Comes after the drag has ended, so a dialog does not hold up the program that began it.
    void pathsDropped(const QStringList& paths);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ElideFolder();

    QString folder_;
    QLabel* folderLabel_;
    ProgressPane* progress_;
    CFileListCtrl* list_;
};

}  // namespace ryx
