#include "client/workbench/frame/menus.h"

#include <optional>

#include <QMenuBar>
#include <QToolBar>

namespace ryx {
namespace {

using enum Command;

struct Entry {
    Entry() = default;
    Entry(Command command, const char* text = nullptr) : command(command), text(text) {}

    std::optional<Command> command;
    const char* text = nullptr;  // Where it differs from the menu bar's.
};

const Entry kSeparator;
constexpr QSize kToolIconSize(24, 24);

QAction* Retitled(QAction* action, const char* text, QWidget* parent) {
    auto* entry = new QAction(action->icon(), QObject::tr(text), parent);
    entry->setEnabled(action->isEnabled());
    entry->setStatusTip(action->statusTip());
    entry->setShortcut(action->shortcut());
    entry->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(entry, &QAction::triggered, action, &QAction::trigger);
    return entry;
}

void Add(QWidget* target, const CommandActions& actions, std::initializer_list<Entry> entries) {
    for (const auto& [command, text] : entries) {
        QAction* action = command ? actions.Action(*command) : new QAction(target);
        action->setSeparator(!command);
        target->addAction(text ? Retitled(action, text, target) : action);
    }
}

void AddMergeMenu(QMenu* menu, const CommandActions& actions) {
    Add(menu->addMenu(QObject::tr("Merge")), actions, {ShowMerge, ResolveStatus});
}

}  // namespace

void AddMenuBar(QMainWindow& window, const CommandActions& actions) {
    QMenuBar* bar = window.menuBar();
    Add(bar->addMenu(QObject::tr("&File")), actions,
        {Connect, Stop, kSeparator, AddFiles, CreateProject, SetWorkingFolder, kSeparator, ViewFile, EditFile,
         kSeparator, Delete, Rename, Properties, kSeparator, Label, Move, kSeparator, Exit});
    Add(bar->addMenu(QObject::tr("&View")), actions,
        {RefreshFileList, RefreshProjectTree, kSeparator, ClearStatusWindow});
    Add(bar->addMenu(QObject::tr("&Source")), actions,
        {GetLatestVersion, CheckOut, CheckIn, UndoCheckOut, kSeparator, Share, Branch, kSeparator,
         ExploreWorkingFolder});

    QMenu* tools = bar->addMenu(QObject::tr("&Tools"));
    Add(tools, actions, {StatusSearch, kSeparator, ShowHistory, ShowDifferences, kSeparator});
    AddMergeMenu(tools, actions);
    Add(tools, actions,
        {kSeparator, CloakProject, kSeparator, WebDeploy, kSeparator, ShowMyOpenBugs, kSeparator, ChangePassword,
         kSeparator, ImportEncryptionKey, kSeparator, Options});

    Add(bar->addMenu(QObject::tr("&Help")), actions, {UsersGuide, kSeparator, Support, kSeparator, About});
}

void AddToolBar(QMainWindow& window, const CommandActions& actions) {
    QToolBar* bar = window.addToolBar(QObject::tr("Toolbar"));
    bar->setObjectName("toolBar");
    bar->setMovable(false);
    bar->setIconSize(kToolIconSize);
    Add(bar, actions, {CreateProject, AddFiles, Label, Delete, kSeparator});
    Add(bar, actions, {GetLatestVersion, CheckOut, CheckIn, UndoCheckOut, Share, Branch, kSeparator});
    Add(bar, actions, {ViewButton, EditButton, ShowDifferences, Properties, ShowHistory, kSeparator});
    Add(bar, actions, {SetWorkingFolder, kSeparator, RefreshFileList, RefreshProjectTree, kSeparator, Stop});
}

void PopUpContextMenu(ContextMenu kind, QWidget& window, const CommandActions& actions, const QPoint& globalPosition) {
    auto* menu = new QMenu(&window);
    menu->setObjectName("contextMenu");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](std::initializer_list<Entry> entries) { Add(menu, actions, entries); };
    const std::initializer_list<Entry> changeItem = {{Delete, "D&elete..."}, {Rename, "Re&name..."}, Label};
    const Entry properties(Properties, "P&roperties...");

    switch (kind) {
        case ContextMenu::Project:
            add({CreateProject, AddFiles, SetWorkingFolder, ExploreWorkingFolder, kSeparator});
            add(changeItem);
            add({kSeparator, GetLatestVersion, {CheckOut, "Check &Out ..."}, {CheckIn, "Check &In ..."}});
            add({{UndoCheckOut, "&Undo Check Out ..."}, Share, kSeparator, ShowHistory, ShowDifferences, kSeparator});
            add({CloakProject, RefreshProjectTree, properties});
            break;
        case ContextMenu::WorkingFolder: add({CopyToClipboard, {SetWorkingFolder, "Set &Working Folder"}}); break;
        case ContextMenu::Files:
            add({{ViewFile, "&View..."}, {EditFile, "&Edit..."}, kSeparator});
            add({GetLatestVersion, CheckOut, CheckIn, UndoCheckOut, kSeparator});
            add(changeItem);
            add({kSeparator, ShowDifferences, ShowHistory});
            AddMergeMenu(menu, actions);
            add({kSeparator, {Branch, "&Branch..."}, properties});
            break;
    }
    menu->popup(globalPosition);
}

}  // namespace ryx
