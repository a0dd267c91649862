#pragma once

#include "client/workbench/commands/command_context.h"

namespace ryx {

// Connects to the last server when the settings allow it, and otherwise asks.
void AutoConnect(const CommandContext& context);
void PromptConnect(const CommandContext& context);

}  // namespace ryx
