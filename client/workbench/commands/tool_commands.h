#pragma once

#include "client/workbench/commands/command_context.h"

namespace ryx {

// The commands that keep no state and need no other command.
void OnProperties(const CommandContext& context);
void OnChangePassword(const CommandContext& context);
// The bugs that the user chooses go to the Check In dialog, if that is open.
void OnShowMyOpenBugs(const CommandContext& context);
void OnExploreWorkingFolder(const CommandContext& context);
void OnCopyToClipboard(const CommandContext& context);
void OnUsersGuide(const CommandContext& context);

}  // namespace ryx
