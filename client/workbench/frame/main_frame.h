#pragma once

#include <QMainWindow>

#include "client/workbench/commands/add_commands.h"
#include "client/workbench/commands/check_in_commands.h"
#include "client/workbench/commands/compare_commands.h"
#include "client/workbench/commands/get_commands.h"
#include "client/workbench/commands/history_commands.h"
#include "client/workbench/commands/search_commands.h"
#include "client/workbench/commands/structure_commands.h"
#include "client/workbench/commands/undo_commands.h"
#include "client/workbench/commands/view_commands.h"
#include "client/workbench/frame/command_actions.h"
#include "client/workbench/frame/menus.h"
#include "client/workbench/frame/panes.h"
#include "client/workbench/frame/session_timers.h"
#include "client/workbench/frame/window_user.h"

namespace ryx {

// The main window. It lays out the views and wires the actions to the commands.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(CRyxApp& app);
    ~CMainFrame() override;

    // Shows the window and connects.
    void Start();
    // After the settings have changed.
    void ApplyOptions();

    Session& GetSession() { return session_; }
    Panes& GetPanes() const { return *panes_; }
    const CommandActions& GetActions() const { return actions_; }
    Selection CurrentSelection() const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BindCommands();
    void BindStructureCommands();
    void BindInspectingCommands();
    void BindToolCommands();
    void AddKeys();
    void AddContextMenu(QWidget& widget, ContextMenu kind);
    void FollowSession();
    void OnLoggedIn();
    void RestorePlacement();
    void StorePlacement();

    Settings& settings_;
    WindowUser user_;
    Session session_;
    ModelessDialogs dialogs_;
    Panes* panes_;
    SessionTimers timers_;
    CommandActions actions_;
    QString loginKey_;

    CommandContext context_;
    GetCommands get_{context_};
    CheckInCommands checkIn_{context_};
    UndoCommands undo_{context_};
    AddCommands add_{context_};
    StructureCommands structure_{context_};
    ViewCommands view_{context_, get_};
    CompareCommands compare_{context_};
    HistoryCommands history_{context_, get_, compare_};
    SearchCommands search_{context_, {get_, checkIn_, undo_, view_, compare_, history_}};
};

}  // namespace ryx
