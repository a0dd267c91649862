#include "tests/support/sockets.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <optional>

#include <QDir>

namespace test {
namespace {

int Option(int socket, int level, int name) {
    int value = 0;
    socklen_t size = sizeof value;
    return ::getsockopt(socket, level, name, &value, &size) == 0 ? value : -1;
}

std::optional<quint16> PeerPort(int socket) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return std::nullopt;
    if (peer.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port);
    if (peer.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port);
    return std::nullopt;
}

}  // namespace

void PrintTo(const KeepAlive& keepAlive, std::ostream* out) {
    *out << (keepAlive.on ? "probes after " : "no probes, else after ") << keepAlive.idle << " s, " << keepAlive.probes
         << " of them " << keepAlive.interval << " s apart";
}

std::vector<KeepAlive> KeepAliveOfConnectionsTo(quint16 port) {
    std::vector<KeepAlive> found;
    for (const QString& name :
         QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const int socket = name.toInt();
        if (PeerPort(socket) != port) continue;
        found.push_back({.on = Option(socket, SOL_SOCKET, SO_KEEPALIVE) == 1,
                         .idle = Option(socket, IPPROTO_TCP, TCP_KEEPIDLE),
                         .interval = Option(socket, IPPROTO_TCP, TCP_KEEPINTVL),
                         .probes = Option(socket, IPPROTO_TCP, TCP_KEEPCNT)});
    }
    return found;
}

bool EndsWhenThePeerVanishes(const KeepAlive& keepAlive) {
    const int end = keepAlive.idle + keepAlive.interval * keepAlive.probes;
    return keepAlive.on && keepAlive.idle > 0 && keepAlive.idle <= 60 && keepAlive.probes >= 3 && end <= 130;
}

}  // namespace test
