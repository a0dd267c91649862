#pragma once

#include <array>
#include <vector>

#include <QWidget>

#include "kvd/kvdmgui/kvdmgui.h"
#include "kvd/kvdmgui/views/folder_model.h"
#include "kvd/kvdmgui/window/host.h"

class QTableView;

namespace kvdmgui {

class TitleLabel;

// Two folder trees as one list, under their titles.
class kvdmgui_view_folder : public QWidget {
    Q_OBJECT

public:
    kvdmgui_view_folder(Host& host, QWidget* parent);

    void Present(const PanelSpec& left, const PanelSpec& right);
    // The first row becomes the selected and current one.
    void SetRows(std::vector<FolderRow> rows);
    // Null when there is none.
    const FolderRow* SelectedRow() const;
    void TakeFont();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Widths = std::array<int, FolderModel::ColumnCount>;

    void SetUpList();
    void MakeCurrent(int row);
    Widths ColumnWidths() const;
    // The columns share the list's width until the user resizes one.
    void FitColumns();

    Host& host_;
    FolderModel* model_;
    QTableView* list_;
    TitleLabel* leftTitle_;
    TitleLabel* rightTitle_;
    Widths fitted_{};
};

}  // namespace kvdmgui
