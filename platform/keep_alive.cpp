#include "platform/keep_alive.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace platform {
namespace {

// The first probe after this many seconds of silence, and then so many more this many seconds apart.
constexpr int kIdleSeconds = 45;
constexpr int kProbeIntervalSeconds = 15;
constexpr int kProbes = 5;

void SetOption(int socket, int level, int name, int value) {
    ::setsockopt(socket, level, name, &value, sizeof value);
}

}  // namespace

void ProbeWhenSilent(int socket) {
    SetOption(socket, IPPROTO_TCP, TCP_KEEPIDLE, kIdleSeconds);
    SetOption(socket, IPPROTO_TCP, TCP_KEEPINTVL, kProbeIntervalSeconds);
    SetOption(socket, IPPROTO_TCP, TCP_KEEPCNT, kProbes);
    SetOption(socket, SOL_SOCKET, SO_KEEPALIVE, 1);
}

}  // namespace platform
