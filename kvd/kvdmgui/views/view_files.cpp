#include "kvd/kvdmgui/views/view_files.h"

#include <algorithm>
#include <utility>

#include "kvd/kvdmgui/documents/doc_files.h"
#include "kvd/kvdmgui/views/gutter.h"
#include "kvd/kvdmgui/views/overview_strip.h"
#include "kvd/kvdmgui/views/panel.h"
#include "kvd/kvdmgui/views/panel_header.h"
#include "kvd/kvdmgui/views/splitter_bar.h"
#include "kvd/kvdmgui/window/prompts.h"

namespace kvdmgui {
namespace {

struct Jump {
    ViewCommand command;
    Direction direction;
    Stop stop;
};

constexpr Jump kJumps[] = {
    {ViewCommand::NextChange, Direction::Next, Stop::AtChange},
    {ViewCommand::PreviousChange, Direction::Previous, Stop::AtChange},
    {ViewCommand::NextConflict, Direction::Next, Stop::AtConflict},
    {ViewCommand::PreviousConflict, Direction::Previous, Stop::AtConflict},
};

const Jump* JumpOf(ViewCommand command) {
    const Jump* jump = std::ranges::find(kJumps, command, &Jump::command);
    return jump == std::end(kJumps) ? nullptr : jump;
}

bool SetsTabWidth(ViewCommand command) {
    return std::ranges::any_of(kTabWidthCommands, [command](const auto& entry) { return entry.first == command; });
}

}  // namespace

kvdmgui_view_files::kvdmgui_view_files(kvdmgui_doc_files& document, Host& host, QWidget* parent)
    : QWidget(parent), document_(document), host_(host), splits_(EvenSplits(document.PanelCount())) {
    hide();
    std::vector<EditWindow*> panes;
    for (int panel = 0; panel < document.PanelCount(); ++panel) {
        AddPanel(panel);
        if (panel > 0) AddGutter(panel - 1);
        panes.push_back(&Pane(panel));
    }
    overview_ = new OverviewStrip(std::move(panes), host, this);
    SetTitleFonts();

    connect(&document.Content(), &Comparison::Changed, this, &kvdmgui_view_files::ShowChangedText);
    connect(&document.Content(), &Comparison::ModifiedChanged, this, &kvdmgui_view_files::ShowPanelStates);
}

// The focus passes from pane to pane while they are destroyed, and must not be reported to a view that is gone.
kvdmgui_view_files::~kvdmgui_view_files() {
    for (int panel = 0; panel < PanelCount(); ++panel) Pane(panel).disconnect(this);
}

void kvdmgui_view_files::AddPanel(int panel) {
    const QString side = panel == 0 ? "left" : panel == document_.PanelCount() - 1 ? "right" : "center";
    headers_.push_back(new PanelHeader(this));
    headers_.back()->setObjectName(side + "Header");
    panels_.push_back(new Panel(document_.Content(), document_.DocumentOf(panel), host_, this));
    panels_.back()->setObjectName(side + "Panel");

    const EditWindow* pane = &Pane(panel);
    connect(pane, &EditWindow::Activated, this, [this, panel] { Activate(panel); });
    connect(pane, &EditWindow::SelectionChanged, this, [this] { host_.RefreshCommands(); });
    connect(pane, &EditWindow::MenuRequested, this, &kvdmgui_view_files::ShowMenu);
    connect(pane, &EditWindow::Scrolled, this, [this, panel](Qt::Orientation orientation) {
        Activate(panel);
        Synchronise(orientation);
    });
    connect(pane, &EditWindow::PanelSwitchRequested, this, [this, panel](Direction direction) {
        Activate((panel + (direction == Direction::Next ? 1 : PanelCount() - 1)) % PanelCount());
    });
}

void kvdmgui_view_files::AddGutter(int index) {
    const QString place = index == 0 ? "first" : "second";
    auto* gutter = new kvdmgui_gutter_v(Pane(index), Pane(index + 1), host_, this);
    gutter->setObjectName(place + "Gutter");
    connect(gutter, &kvdmgui_gutter_v::DefaultRequested, this, &kvdmgui_view_files::RunDefault);
    connect(gutter, &kvdmgui_gutter_v::MenuRequested, this, &kvdmgui_view_files::ShowMenu);
    gutters_.push_back(gutter);

    auto* splitter = new SplitterBar(host_.Colors(), this);
    splitter->setObjectName(place + "Splitter");
    connect(splitter, &SplitterBar::Dragged, this,
            [this, index](int x) { SetSplits(DragSplitter(splits_, index, x, width())); });
    connect(splitter, &SplitterBar::ResetRequested, this, [this] { SetSplits(EvenSplits(PanelCount())); });
    splitters_.push_back(splitter);
}

EditWindow& kvdmgui_view_files::Pane(int panel) const {
    return panels_[panel]->Pane();
}

void kvdmgui_view_files::Present() {
    for (int panel = 0; panel < PanelCount(); ++panel) {
        Pane(panel).SetFirstLine(1);
        Pane(panel).SetFirstColumn(0);
    }
    // The left of two panels, and the center of three.
    Activate(PanelCount() - 2);
    ShowPanelStates();
    ShowCounts();

    EditWindow& pane = Pane(current_);
    if (const auto line = FirstChangeLine(pane.DocumentChanges()))
        pane.ScrollToLine(pane.View().FirstLineToCentre(*line));
}

void kvdmgui_view_files::ShowPanelStates() {
    for (int panel = 0; panel < PanelCount(); ++panel) {
        PanelSpec shown = document_.Panels()[panel];
        shown.readOnly = document_.IsReadOnly(panel);
        headers_[panel]->ShowState(shown, document_.Content().IsModified(document_.DocumentOf(panel)));
    }
    host_.RefreshCommands();
}

void kvdmgui_view_files::ShowCounts() {
    const Comparison& content = document_.Content();
    QString text = tr(" %1 Additions / %2 Deletions / %3 Changes ")
                       .arg(content.Count(kvd::kAdditions))
                       .arg(content.Count(kvd::kDeletions))
                       .arg(content.Count(kvd::kChanges));
    if (document_.Kind() == DocumentKind::Merge) text += tr("/ %1 Conflicts ").arg(content.Count(kvd::kConflicts));
    host_.SetStatusText(text);
}

void kvdmgui_view_files::ShowChangedText() {
    Reread();
    for (int panel = 0; panel < PanelCount(); ++panel) Pane(panel).ForgetSelection();
    ShowCounts();
}

void kvdmgui_view_files::Reread() {
    for (int panel = 0; panel < PanelCount(); ++panel) Pane(panel).Reread();
    overview_->Redraw();
    Synchronise(Qt::Vertical);
}

bool kvdmgui_view_files::IsAvailable(ViewCommand command) const {
    if (const Jump* jump = JumpOf(command)) return Pane(current_).CanGo(jump->direction, jump->stop);
    if (command == ViewCommand::Copy) return Pane(current_).HasSelection();
    return command == ViewCommand::SelectAll || SetsTabWidth(command);
}

void kvdmgui_view_files::DoCommand(ViewCommand command) {
    if (const Jump* jump = JumpOf(command)) return Pane(current_).Go(jump->direction, jump->stop);
    if (command == ViewCommand::Copy) return Pane(current_).Copy();
    if (command == ViewCommand::SelectAll) return Pane(current_).SelectAll();
    if (command == ViewCommand::SettingsChanged || SetsTabWidth(command)) {
        SetTitleFonts();
        Reread();
        LayOut();
    }
}

void kvdmgui_view_files::resizeEvent(QResizeEvent*) {
    LayOut();
}

void kvdmgui_view_files::SetSplits(const Splits& splits) {
    if (std::exchange(splits_, splits) != splits) LayOut();
}

void kvdmgui_view_files::LayOut() {
    const ViewLayout layout = LayOutView(splits_, {.size = size(),
                                                   .headerHeight = headers_[0]->Height(),
                                                   .frameWidth = panels_[0]->frameWidth(),
                                                   .scrollBarExtent = panels_[0]->ScrollBarExtent()});
    const auto place = [](const auto& widgets, const std::vector<QRect>& rects) {
        for (size_t i = 0; i < widgets.size(); ++i) widgets[i]->setGeometry(rects[i]);
    };
    place(headers_, layout.headers);
    place(panels_, layout.panels);
    place(gutters_, layout.gutters);
    place(splitters_, layout.splitters);
    overview_->setGeometry(layout.overview);
    Synchronise(Qt::Vertical);
}

void kvdmgui_view_files::Activate(int panel) {
    const int previous = std::exchange(current_, panel);
    Pane(panel).setFocus();
    if (previous == panel) return;
    Pane(previous).ClearSelection();
    SetTitleFonts();
    host_.RefreshCommands();
}

void kvdmgui_view_files::SetTitleFonts() {
    for (int panel = 0; panel < PanelCount(); ++panel)
        headers_[panel]->SetTitleFont(host_.TextFont(), panel == current_);
}

void kvdmgui_view_files::Synchronise(Qt::Orientation orientation) {
    const EditWindow& leader = Pane(current_);
    const Viewport& view = leader.View();
    const bool vertical = orientation == Qt::Vertical;
    const bool wanted = host_.Properties().Get(vertical ? kVerticalSync : kHorizontalSync);
    for (int panel = 0; wanted && panel < PanelCount(); ++panel) {
        EditWindow& follower = Pane(panel);
        if (panel == current_) continue;
        if (!vertical) {
            follower.SetFirstColumn(view.firstColumn);
        } else if (view.ReferenceLine() <= view.lineCount + 1) {
            const int line =
                CorrespondingLine(leader.DocumentChanges(), view.ReferenceLine(), follower.DocumentChanges());
            follower.SetFirstLine(follower.View().FirstLineToCentre(line));
        }
    }
    // Which changes lie ahead depends on where the panel stands.
    host_.RefreshCommands();
}

void kvdmgui_view_files::ShowMenu(const BlockRequest& request, QPoint screenPosition) {
    if (const auto command = document_.MenuFor(request).Show(this, screenPosition))
        document_.CarryOut(*command, request);
}

void kvdmgui_view_files::RunDefault(const BlockRequest& request) {
    const auto command = document_.MenuFor(request).Default();
    if (!command) return ShowNotice(this, tr("Target is Read-Only"), QMessageBox::Critical);
    document_.CarryOut(*command, request);
}

}  // namespace kvdmgui
