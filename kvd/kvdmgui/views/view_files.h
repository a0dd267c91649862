#pragma once

#include <vector>

#include <QWidget>

#include "kvd/kvdmgui/documents/context_menu.h"
#include "kvd/kvdmgui/geometry/view_layout.h"
#include "kvd/kvdmgui/window/host.h"

namespace kvdmgui {

class EditWindow;
class OverviewStrip;
class Panel;
class PanelHeader;
class kvdmgui_doc_files;

// The two or three panels of a file comparison side by side. One of them is current, and the others scroll with it.
class kvdmgui_view_files : public QWidget {
    Q_OBJECT

public:
    kvdmgui_view_files(kvdmgui_doc_files& document, Host& host, QWidget* parent);
    ~kvdmgui_view_files() override;

    int CurrentPanel() const { return current_; }

    // Starts over with what the document has just loaded, at its first change.
    void Present();
    // The titles, and which panels are modified or read-only.
    void ShowPanelStates();

    bool IsAvailable(ViewCommand command) const;
    void DoCommand(ViewCommand command);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddPanel(int panel);
    void AddGutter(int gutter);
    EditWindow& Pane(int panel) const;
    int PanelCount() const { return static_cast<int>(panels_.size()); }

    void SetSplits(const Splits& splits);
    void LayOut();
    void Activate(int panel);
    void SetTitleFonts();
    void Synchronise(Qt::Orientation orientation);
    void Reread();
    void ShowChangedText();
    void ShowCounts();

    void ShowMenu(const BlockRequest& request, QPoint screenPosition);
    void RunDefault(const BlockRequest& request);

    kvdmgui_doc_files& document_;
    Host& host_;
    int current_ = 0;
    Splits splits_;
    std::vector<PanelHeader*> headers_;
    std::vector<Panel*> panels_;
    std::vector<QWidget*> gutters_;
    std::vector<QWidget*> splitters_;
    OverviewStrip* overview_ = nullptr;
};

}  // namespace kvdmgui
