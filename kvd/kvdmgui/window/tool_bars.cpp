#include "kvd/kvdmgui/window/tool_bars.h"

#include <algorithm>

#include <QMainWindow>
#include <QToolBar>

#include "kvd/kvdmgui/window/icons.h"

namespace kvdmgui {
namespace {

using enum ViewCommand;

constexpr ViewCommand kSeparator{};
constexpr QSize kIconSize(24, 24);

}  // namespace

ToolBars::ToolBars(QMainWindow& window, Host& host) : host_(host) {
    const struct {
        ViewCommand command;
        const char* name;
        const char* icon;
        QString text;
    } buttons[] = {
        {Reload, "reload", "reload", tr("Reload")},
        {Save, "save", "save", tr("Save File (Ctrl+S)")},
        {Copy, "copy", "copy", tr("Copy (Ctrl+C)")},
        {Undo, "undo", "undo", tr("Undo (Ctrl+Z)")},
        {Redo, "redo", "redo", tr("Redo (Ctrl+Y)")},
        {Options, "options", "options", tr("Options")},
        {TabWidth2, "tabWidth2", "tab_2", tr("2 Space Tabs")},
        {TabWidth4, "tabWidth4", "tab_4", tr("4 Space Tabs")},
        {TabWidth8, "tabWidth8", "tab_8", tr("8 Space Tabs")},
        {NextChange, "nextChange", "next_change", tr("Next Change (F7)")},
        {PreviousChange, "previousChange", "previous_change", tr("Previous Change (Shift+F7)")},
        {NextConflict, "nextConflict", "next_conflict", tr("Next Conflict (F8)")},
        {PreviousConflict, "previousConflict", "previous_conflict", tr("Previous Conflict (Shift+F8)")},
        {MergeToCenter, "mergeToCenter", "merge", tr("&Merge All Changes to Center Panel")},
        {OpenPair, "openPair", "open", tr("Open File")},
        {HideIdentical, "hideIdentical", "hide_identical", tr("Hide Identical Files")},
        {HidePeerless, "hidePeerless", "hide_peerless", tr("Hide Files Without Peers")},
    };
    for (const auto& button : buttons) {
        auto* action = new QAction(Icon(button.icon), button.text, &window);
        action->setObjectName(QString(button.name) + "Button");
        QObject::connect(action, &QAction::triggered, [&host, command = button.command] { host.RunCommand(command); });
        actions_[button.command] = action;
    }

    using enum DocumentKind;
    AddBand(window, "fileBand", {Diff, Merge}, {Reload, Save, kSeparator, Copy, Undo, Redo, kSeparator, Options});
    AddBand(window, "tabsBand", {Diff, Merge}, {kSeparator, TabWidth2, TabWidth4, TabWidth8});
    AddBand(window, "diffBand", {Diff}, {kSeparator, NextChange, PreviousChange});
    AddBand(window, "mergeBand", {Merge},
            {kSeparator, NextChange, PreviousChange, kSeparator, NextConflict, PreviousConflict, kSeparator,
             MergeToCenter});
    AddBand(window, "folderBand", {Folder}, {Reload, OpenPair, kSeparator, Options});
    AddBand(window, "folderFiltersBand", {Folder}, {kSeparator, HideIdentical, HidePeerless});
}

void ToolBars::AddBand(QMainWindow& window, const QString& name, std::vector<DocumentKind> kinds,
                       std::initializer_list<ViewCommand> buttons) {
    auto* bar = new QToolBar(&window);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setIconSize(kIconSize);
    bar->hide();
    for (const ViewCommand button : buttons) {
        if (button == kSeparator) {
            bar->addSeparator();
        } else {
            bar->addAction(actions_.at(button));
        }
    }
    window.addToolBar(bar);
    bands_.push_back({bar, std::move(kinds)});
}

void ToolBars::Refresh(DocumentKind kind, const std::function<bool(ViewCommand)>& isAvailable) {
    for (const Band& band : bands_) band.bar->setVisible(std::ranges::count(band.kinds, kind) > 0);
    for (const auto& [command, action] : actions_) action->setEnabled(isAvailable(command));

    const kvdmgui_props& properties = host_.Properties();
    for (const auto& [command, width] : kTabWidthCommands) SetChecked(command, properties.Get(kTabWidth) == width);
    SetChecked(HideIdentical, properties.Get(kHideIdentical));
    SetChecked(HidePeerless, properties.Get(kHideSingletons));
}

void ToolBars::SetChecked(ViewCommand command, bool checked) {
    actions_.at(command)->setCheckable(true);
    actions_.at(command)->setChecked(checked);
}

}  // namespace kvdmgui
