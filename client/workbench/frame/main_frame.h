#pragma once

#include <QMainWindow>

#include "client/workbench/commands/check_in_commands.h"
#include "client/workbench/commands/get_commands.h"
#include "client/workbench/commands/undo_commands.h"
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
    Selection CurrentSelection() const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BindCommands();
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
};

}  // namespace ryx
