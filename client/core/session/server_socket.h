#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QTcpSocket>
#include <QTimer>

#include "client/core/protocol/proxy_tunnel.h"
#include "client/core/protocol/reply_reader.h"
#include "client/core/session/pending_requests.h"
#include "client/core/session/transfer_progress.h"

namespace ryx {

// The client's connection, which never blocks. Replies are handed on one at a time, never inside one another, and a
// failure only after every reply that came before it. A handler may close the connection and let go of it.
class CServerSocket : public QObject, public std::enable_shared_from_this<CServerSocket> {
public:
    struct Handlers {
        std::function<void(const CProtocolMessage& reply, const CPendingRequestList::Match& match)> onReply;
        std::function<void(const QString& message)> onFailure;
    };

    static std::shared_ptr<CServerSocket> Create(const CRyxApp& app, UserInterface& ui, ProgressMeter& meter,
                                                 Handlers handlers);

    void Connect(const Endpoint& server, const std::optional<Endpoint>& proxy);
    // The connection fails unless a reply arrives in time.
    void ExpectReplyWithin(std::chrono::milliseconds limit);
    // The request must be sendable.
    void SendRequest(PendingRequest pending);
    // Drops every pending request. No handler is called afterwards.
    void Close();

private:
    CServerSocket(const CRyxApp& app, UserInterface& ui, ProgressMeter& meter, Handlers handlers);

    void OnConnect(const Endpoint& server);
    void OnError(QAbstractSocket::SocketError error);
    void Fail(const QString& message);

    void ProcessReceived();
    bool ReceiveData();
    bool ReadReceived();

    const CRyxApp& app_;
    UserInterface& ui_;
    ProgressMeter& meter_;
    Handlers handlers_;

    Endpoint server_;
    QTcpSocket socket_;
    std::optional<ProxyTunnel> tunnel_;  // Until it is open.
    CPendingRequestList pending_;
    CUploadProgress upload_;
    ReplyReader reader_;
    QByteArray received_;
    QByteArrayView unread_;

    QTimer nextTurn_;
    QTimer deadline_;
    std::optional<QString> failure_;
    bool established_ = false;
    bool processing_ = false;
    bool closed_ = false;
};

}  // namespace ryx
