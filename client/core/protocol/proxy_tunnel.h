#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "client/core/settings/settings.h"

namespace ryx {

struct Endpoint {
    QString host;
    int port = -1;

    bool IsValid() const { return !host.isEmpty() && port > 0 && port <= 0xFFFF; }
    QString Text() const { return QString("%1:%2").arg(host, QString::number(port)); }
};

// Nothing when connections are to be direct.
std::optional<Endpoint> ConfiguredProxy(const Settings& settings);

// Opens a tunnel through an HTTP proxy, collecting the proxy's answer however it is cut into pieces.
class ProxyTunnel {
public:
    enum class State { Waiting, Open, Refused };

    static QByteArray ConnectRequest(const Endpoint& server);

    // Takes the proxy's answer out of `bytes`. Once the tunnel is open, what is left is the server's.
    State Feed(QByteArray& bytes);
    // What to tell the user when the tunnel was refused, or the connection ended before it opened.
    QString Refusal() const;

private:
    bool AwaitsRestOfRefusal(qsizetype headLength) const;

    QByteArray answer_;
};

}  // namespace ryx
