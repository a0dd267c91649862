#include "kvd/kvdm/top_level_window.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "kvd/kvdm/command_line.h"
#include "kvd/kvdm/help.h"
#include "kvd/kvdm/usage_dialog.h"

namespace kvdm {
namespace {

using kvdmgui::Command;
using kvdmgui::PanelSpec;
using kvdmgui::Result;

QAction* AddItem(QMenu* menu, const QString& text, const QString& name, const QList<QKeySequence>& keys,
                 const std::function<void()>& run) {
    QAction* action = menu->addAction(text, run);
    action->setObjectName(name);
    action->setShortcuts(keys);
    return action;
}

}  // namespace

TopLevelWindow::TopLevelWindow(const kvdmgui::Interface& library, Services services)
    : library_(library), services_(std::move(services)) {
    setObjectName("topLevelWindow");
    setWindowTitle(tr("Quenmarrow Kolvane"));
    setAttribute(Qt::WA_DeleteOnClose);

    AddFileMenu();
    AddEditMenu();
    AddCommand(menuBar()->addMenu(tr("&Tools")), tr("&Options..."), "optionsItem", Command::Options);
    AddHelpMenu();

    const kvdmgui::CreateOptions options{.sizeGrip = true};
    library_.KVDMGUI_CreateWindow(this, services_.openPair, &options, &mainWindow_);
    setCentralWidget(mainWindow_);
}

void TopLevelWindow::AddFileMenu() {
    QMenu* menu = menuBar()->addMenu(tr("&File"));
    AddItem(menu, tr("&Open New Folder Diff..."), "openFolderDiffItem", {tr("Ctrl+O")}, [this] {
        PanelSpec left, right;
        library_.KVDMGUI_OpenFolderDiffPrompt(FreeMainWindow(), &left, &right);
    });
    AddItem(menu, tr("Open New File Diff (&2-way)..."), "openFileDiffItem", {tr("Ctrl+2")}, [this] {
        PanelSpec left, right;
        library_.KVDMGUI_OpenFileDiffPrompt(FreeMainWindow(), &left, &right);
    });
    AddItem(menu, tr("Open New File Merge (&3-way)..."), "openFileMergeItem", {tr("Ctrl+3")}, [this] {
        PanelSpec left, center, right;
        library_.KVDMGUI_OpenFileMergePrompt(FreeMainWindow(), &left, &center, &right);
    });
    menu->addSeparator();
    AddCommand(menu, tr("&Reload"), "reloadItem", Command::Reload);
    menu->addSeparator();
    AddCommand(menu, tr("&Save\tCtrl+S"), "saveItem", Command::Save);
    AddCommand(menu, tr("Save &As..."), "saveAsItem", Command::SaveAs);
    AddCommand(menu, tr("Save A&ll\tCtrl+Shift+S"), "saveAllItem", Command::SaveAll);
    menu->addSeparator();
    AddItem(menu, tr("&Close"), "closeItem", {}, [this] { close(); });
}

void TopLevelWindow::AddEditMenu() {
    QMenu* menu = menuBar()->addMenu(tr("&Edit"));
    AddCommand(menu, tr("&Undo\tCtrl+Z"), "undoItem", Command::Undo);
    AddCommand(menu, tr("&Redo\tCtrl+Y"), "redoItem", Command::Redo);
    menu->addSeparator();
    AddCommand(menu, tr("&Copy\tCtrl+C"), "copyItem", Command::Copy);
    AddCommand(menu, tr("&Select All\tCtrl+A"), "selectAllItem", Command::SelectAll);
    menu->addSeparator();
    AddCommand(menu, tr("&Next Change\tF7"), "nextChangeItem", Command::NextChange);
    AddCommand(menu, tr("&Previous Change\tShift+F7"), "previousChangeItem", Command::PreviousChange);
    AddCommand(menu, tr("&Next Conflict\tF8"), "nextConflictItem", Command::NextConflict);
    AddCommand(menu, tr("&Previous Conflict\tShift+F8"), "previousConflictItem", Command::PreviousConflict);
    menu->addSeparator();
    AddCommand(menu, tr("&Merge to Center Panel"), "mergeToCenterItem", Command::MergeToCenter);
}

void TopLevelWindow::AddHelpMenu() {
    QMenu* menu = menuBar()->addMenu(tr("&Help"));
    AddItem(menu, tr("&Contents..."), "helpItem", {tr("F1")}, [this] { ShowHelpContents(this); });
    menu->addSeparator();
    AddItem(menu, tr("&About Quenmarrow Kolvane..."), "aboutItem", {tr("Alt+?"), tr("Alt+/")},
            [this] { ShowAboutBox(this); });
}

// The item only shows its key. The panels handle it, so it works whatever the item's state was at the last pop-up.
void TopLevelWindow::AddCommand(QMenu* menu, const QString& text, const QString& name, Command command) {
    QAction* item =
        AddItem(menu, text, name, {}, [this, command] { library_.KVDMGUI_DoCommand(mainWindow_, command); });
    connect(menu, &QMenu::aboutToShow, item, [this, item, command] {
        item->setEnabled(library_.KVDMGUI_QueryCommand(mainWindow_, command) == Result::Done);
    });
}

void TopLevelWindow::ApplyCommandLine(const QStringList& tokens) {
    CommandLine line = ParseCommandLine(tokens);
    if (line.help || !line.messages.isEmpty()) UsageDialog(line.messages, tokens, this).exec();
    if (line.fatal) return;

    if (!line.caption.isEmpty()) setWindowTitle(tr("Quenmarrow Kolvane %1").arg(line.caption));
    if (line.pathCount == 3) return OpenMerge(line);
    if (line.pathCount == 2) {
        const auto open = line.folders ? library_.KVDMGUI_OpenFolderDiff : library_.KVDMGUI_OpenFileDiff;
        open(mainWindow_, &line.panels[0], &line.panels[1]);
    }
}

void TopLevelWindow::OpenMerge(CommandLine& line) {
    auto& [left, center, right] = line.panels;
    if (library_.KVDMGUI_OpenFileMerge(mainWindow_, &left, &center, &right) != Result::Done) return;
    // First, because a result pathname makes a read-only center panel writable.
    if (!line.result.isEmpty()) library_.KVDMGUI_SetResultPathname(mainWindow_, line.result);
    if (line.merge) library_.KVDMGUI_AutoMerge(mainWindow_);
}

bool TopLevelWindow::OpenPair(const QString& left, const QString& right) {
    PanelSpec leftPanel{.pathname = left};
    PanelSpec rightPanel{.pathname = right};
    return library_.KVDMGUI_OpenFileDiff(mainWindow_, &leftPanel, &rightPanel) == Result::Done;
}

bool TopLevelWindow::ShowsPair(const QString& left, const QString& right) const {
    PanelSpec leftPanel, rightPanel;
    return library_.KVDMGUI_GetFileDiffPanels(mainWindow_, &leftPanel, &rightPanel) == Result::Done &&
           leftPanel.pathname == left && rightPanel.pathname == right;
}

bool TopLevelWindow::HasFiles() const {
    return library_.KVDMGUI_QueryCommand(mainWindow_, Command::Reload) == Result::Done;
}

QWidget* TopLevelWindow::FreeMainWindow() const {
    return HasFiles() ? services_.newWindow().mainWindow_ : mainWindow_;
}

bool TopLevelWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange) emit PlacementChanged();
    return handled;
}

void TopLevelWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(library_.KVDMGUI_QueryClose(mainWindow_) == Result::Done);
    if (!event->isAccepted()) return;
    emit PlacementChanged();
    emit Closed();
}

}  // namespace kvdm
