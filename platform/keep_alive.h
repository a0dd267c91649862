#pragma once

namespace platform {

// Has the system probe a connection that has fallen silent, so that one whose peer went without a word (its machine
// down, its network cut) ends within about two minutes, as a connection that failed. A peer that is alive answers the
// probes however long it takes to reply, so a slow server is never cut off.
void ProbeWhenSilent(int socket);

}  // namespace platform
