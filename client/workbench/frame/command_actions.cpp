#include "client/workbench/frame/command_actions.h"

#include <QTimer>

#include "client/dialogs/controls/icons.h"

namespace ryx {

CommandActions::CommandActions(QWidget& window, std::function<Selection()> currentSelection)
    : currentSelection_(std::move(currentSelection)) {
    for (const CommandSpec& spec : AllCommands()) {
        QAction* action = actions_[spec.command] = new QAction(tr(spec.text), &window);
        action->setObjectName(spec.name);
        action->setShortcut(QKeySequence(spec.key));
        action->setAutoRepeat(false);
        action->setToolTip(tr(spec.tip));
        action->setStatusTip(tr(spec.tip));
        if (*spec.icon) action->setIcon(Icon(spec.icon));
    }
}

void CommandActions::Bind(Command command, std::function<void()> handler) {
    bound_.insert(command);
    connect(Action(command), &QAction::triggered, this, [this, command, handler = std::move(handler)] {
        if (SpecOf(command).enabled(currentSelection_())) handler();
    });
}

void CommandActions::Update() {
    updatePending_ = false;
    const Selection selection = currentSelection_();
    for (const auto& [command, action] : actions_) {
        action->setEnabled(SpecOf(command).enabled(selection));
        action->setText(CommandText(command, selection));
    }
}

void CommandActions::UpdateSoon() {
    if (!std::exchange(updatePending_, true)) QTimer::singleShot(0, this, &CommandActions::Update);
}

}  // namespace ryx
