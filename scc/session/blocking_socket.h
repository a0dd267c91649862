#pragma once

#include <chrono>
#include <optional>

#include <QByteArray>
#include <QString>

#include "client/core/protocol/message.h"
#include "client/core/protocol/proxy_tunnel.h"
#include "client/core/protocol/reply_reader.h"
#include "platform/descriptor.h"

namespace scc {

// A connection that any thread may use, with no event loop. Every wait ends once the peer has been silent for too long.
// After a failure it is of no further use.
class BlockingSocket {
public:
    explicit BlockingSocket(std::chrono::milliseconds patience) : patience_(patience) {}

    void SetPatience(std::chrono::milliseconds patience) { patience_ = patience; }

    [[nodiscard]] bool Connect(const ryx::Endpoint& server, const std::optional<ryx::Endpoint>& proxy);
    [[nodiscard]] bool Send(QByteArrayView bytes);
    std::optional<ryx::CProtocolMessage> Receive();
    // Whether the peer has sent something or hung up. Does not wait.
    bool HasInput() const;

    // What to tell the user of a failure, where there is more to say than that the connection is gone.
    const QString& Complaint() const { return complaint_; }
    // Whether this machine could not make a connection to anywhere.
    bool SetUpFailed() const { return setUpFailed_; }

private:
    bool ConnectTo(const ryx::Endpoint& peer);
    bool OpenTunnel(const ryx::Endpoint& server);
    bool ReceiveBytes();
    bool WaitFor(short events, std::chrono::milliseconds limit) const;

    std::chrono::milliseconds patience_;
    platform::Descriptor socket_;
    ryx::ReplyReader reader_;
    QByteArray received_;
    QByteArrayView unread_;
    QString complaint_;
    bool setUpFailed_ = false;
};

}  // namespace scc
