#pragma once

#include <QMainWindow>
#include <QMenu>

#include "client/workbench/frame/command_actions.h"

namespace ryx {

enum class ContextMenu { Project, WorkingFolder, Files };

void AddMenuBar(QMainWindow& window, const CommandActions& actions);
void AddToolBar(QMainWindow& window, const CommandActions& actions);
// Shows the commands as they are enabled now. The menu deletes itself when it closes.
void PopUpContextMenu(ContextMenu kind, QWidget& window, const CommandActions& actions, const QPoint& globalPosition);

}  // namespace ryx
