#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "client/core/session/session.h"
#include "client/workbench/commands/modeless_dialogs.h"
#include "client/workbench/commands/selection.h"

namespace ryx {

using SharedPolicy = std::shared_ptr<ModifiedFilePolicy>;

// All that a family of commands knows of the program.
struct CommandContext {
    Session& session;
    Settings& settings;
    QWidget* window;  // The parent of every dialog.
    ModelessDialogs& dialogs;
    std::function<Selection()> selection;

    // Whether a command with this show-options setting shows its dialog now.
    bool ShowsOptions(const Flag& setting) const;
    // For one operation, as the settings have it.
    SharedPolicy NewPolicy() const { return std::make_shared<ModifiedFilePolicy>(settings); }

    // False when the project has no working folder, and the user, told so, sets none.
    bool EnsureWorkingFolder(const QString& project) const;
    // Runs the dialog. False when it is cancelled.
    bool SetWorkingFolder(const QString& project) const;
};

// How a dialog's caption names what is selected: the project, the file, or "Multiple".
QString SelectedItemText(const Selection& selection);

}  // namespace ryx
