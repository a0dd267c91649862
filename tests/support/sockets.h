#pragma once

#include <ostream>
#include <vector>

#include <QtGlobal>

namespace test {

// How the system probes a connection that has fallen silent, in seconds.
struct KeepAlive {
    bool on = false;
    int idle = 0;
    int interval = 0;
    int probes = 0;
};
void PrintTo(const KeepAlive& keepAlive, std::ostream* out);

// Of each socket of this process that is connected to `port` on this machine.
std::vector<KeepAlive> KeepAliveOfConnectionsTo(quint16 port);

// Whether a peer that has vanished without a word ends the connection within about two minutes, the first probe going
// out within one. A live peer answers the probes, however long it takes to reply.
bool EndsWhenThePeerVanishes(const KeepAlive& keepAlive);

}  // namespace test
