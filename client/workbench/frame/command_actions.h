#pragma once

#include <functional>
#include <map>
#include <set>

#include <QAction>
#include <QWidget>

#include "client/workbench/commands/command_table.h"

namespace ryx {

// One action for each command of the table, kept in step with the selection.
class CommandActions : public QObject {
    Q_OBJECT

public:
    CommandActions(QWidget& window, std::function<Selection()> currentSelection);

    QAction* Action(Command command) const { return actions_.at(command); }
    // The handler runs only if the command's rule holds at that moment.
    void Bind(Command command, std::function<void()> handler);
    // An action whose command has no handler does nothing when it is enabled and chosen.
    bool IsBound(Command command) const { return bound_.contains(command); }

    void Update();
    // Many calls lead to one update, once the event loop is reached.
    void UpdateSoon();

private:
    std::function<Selection()> currentSelection_;
    std::map<Command, QAction*> actions_;
    std::set<Command> bound_;
    bool updatePending_ = false;
};

}  // namespace ryx
