#pragma once

#include <functional>

#include "scc/ryx_scc.h"

// The one way into the provider, for the IDE's calls and for its own timers. Whatever passes holds the global lock, and
// no exception comes back out.
namespace scc::gate {

// In a Qt host the call runs on the application's thread, where it can show windows.
SCCRTN Run(const std::function<SCCRTN()>& call) noexcept;

// Whether the call under way was made from inside another: from a callback, or from under a dialog.
bool IsNested();

// Lets other calls in, from any thread, while the task runs: for a question that the user may leave open for long.
// Within a call made from inside another, the task runs under the lock all the same.
void Unlocked(const std::function<void()>& task);

// Does nothing while a call is under way.
void RunIfFree(const std::function<void()>& task);

// Runs the task from the application's event loop, once no call is under way. Any thread may post.
void Post(std::function<void()> task);

}  // namespace scc::gate
