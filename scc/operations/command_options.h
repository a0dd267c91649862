#pragma once

#include <cstdint>

#include "scc/session/scc_session.h"

// What lies behind the Advanced button of the IDE's own dialogs.
namespace scc {

bool HasCommandOptions(CSccSession& session, int32_t command);
void ShowCommandOptions(CSccSession& session, int32_t command);

}  // namespace scc
