#pragma once

// The Qt application that the provider lives in: the host's, or one of its own that stays until the process ends.
namespace scc {

// Makes one when the host has none.
void EnsureApplication();

// Whether this thread may show windows.
bool CanShowWindows();

// Whether another thread than this one shows the windows, and runs the host's own event loop to reach it by.
bool HostHasWindowThreadElsewhere();

}  // namespace scc
