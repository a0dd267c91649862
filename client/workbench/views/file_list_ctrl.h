#pragma once

#include "client/core/settings/settings.h"
#include "client/dialogs/controls/sel_list_ctrl.h"
#include "client/workbench/views/file_list_model.h"

namespace ryx {

// The list of the shown project's files. Its selection follows the names as rows move.
class CFileListCtrl : public CSelListCtrl {
    Q_OBJECT

public:
    CFileListCtrl(ProjectTree& tree, Settings& settings);

    FileListModel& Files() const { return *files_; }
    // In row order.
    QStringList SelectedNames() const;
    void SelectNames(const QStringList& names);
    // Puts the selection aside while the tree is the active pane.
    void RememberSelection();
    void RestoreSelection();

    void SetBusy(bool busy) { busy_ = busy; }
    // Shows and hides columns as the settings say.
    void ApplyColumnSettings();
    void StoreColumnWidths();

signals:
    void focused();

protected:
    void dataChanged(const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) override;
    bool viewportEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InsertColumns();
    bool IsColumnOn(int column) const;
    int StoredWidth(int column) const;
    void OnColumnResized(int column, int oldWidth, int width);
    void FitStatusColumn();
    void SortBy(int column);
    void ShowSortMark();
    void BeforeReset();
    void AfterReset();

    Settings& settings_;
    FileListModel* files_;
    bool busy_ = false;
    bool arrangingColumns_ = false;
    QStringList remembered_;

    // Across a reset of the model.
    QStringList selected_;
    QString current_;
    int scrollPosition_ = 0;
};

}  // namespace ryx
