#include "client/core/session/server_socket.h"

#include <QDeadlineTimer>
#include <QNetworkProxy>

#include "client/core/protocol/request_writer.h"
#include "platform/keep_alive.h"

namespace ryx {
namespace {

using namespace std::chrono_literals;

// What the window has not got to yet waits in the network, not in memory.
constexpr qint64 kReadAhead = 1 << 20;
// After this long, the window gets a turn to paint and to take input.
constexpr auto kLongestTurn = 15ms;

constexpr char kCannotConnect[] = "Unable to connect to server";

}  // namespace

std::shared_ptr<CServerSocket> CServerSocket::Create(const CRyxApp& app, UserInterface& ui, ProgressMeter& meter,
                                                     Handlers handlers) {
    // The last owner may let go inside one of the object's own signals.
    return {new CServerSocket(app, ui, meter, std::move(handlers)), [](CServerSocket* socket) {
                socket->Close();
                socket->deleteLater();
            }};
}

CServerSocket::CServerSocket(const CRyxApp& app, UserInterface& ui, ProgressMeter& meter, Handlers handlers)
    : app_(app), ui_(ui), meter_(meter), handlers_(std::move(handlers)), upload_(ui, meter) {
    socket_.setProxy(QNetworkProxy::NoProxy);
    socket_.setReadBufferSize(kReadAhead);
    nextTurn_.setSingleShot(true);
    deadline_.setSingleShot(true);

    // Replies are never handled inside the socket's signals, which a dialog's event loop would re-enter.
    connect(&socket_, &QTcpSocket::readyRead, this, [this] { nextTurn_.start(); });
    connect(&socket_, &QTcpSocket::bytesWritten, this, [this](qint64 bytes) { upload_.Advance(bytes); });
    connect(&socket_, &QTcpSocket::errorOccurred, this, &CServerSocket::OnError);
    connect(&nextTurn_, &QTimer::timeout, this, &CServerSocket::ProcessReceived);
    connect(&deadline_, &QTimer::timeout, this, [this] { Fail(kCannotConnect); });
}

void CServerSocket::Connect(const Endpoint& server, const std::optional<Endpoint>& proxy) {
    server_ = server;
    if (proxy) tunnel_.emplace();
    connect(&socket_, &QTcpSocket::connected, this, [this, server] { OnConnect(server); });
    const Endpoint peer = proxy.value_or(server);
    socket_.connectToHost(peer.host, static_cast<quint16>(peer.port));
}

void CServerSocket::ExpectReplyWithin(std::chrono::milliseconds limit) {
    deadline_.start(limit);
}

void CServerSocket::SendRequest(PendingRequest pending) {
    const CProtocolMessage request = pending.request;
    const QByteArray head = FormatRequestHead(request, app_, pending_.AddPendingRequest(std::move(pending)));
    if (failure_) return;
    upload_.Queue(head.size() + request.body.size(), request);
    if (socket_.write(head) < 0 || socket_.write(request.body) < 0) Fail("Error sending data to server");
}

void CServerSocket::Close() {
    closed_ = true;
    socket_.disconnect(this);
    socket_.abort();
    nextTurn_.stop();
    deadline_.stop();
    pending_.RemoveAll();
}

void CServerSocket::OnConnect(const Endpoint& server) {
    established_ = true;
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    platform::ProbeWhenSilent(static_cast<int>(socket_.socketDescriptor()));
    if (tunnel_) upload_.Queue(socket_.write(ProxyTunnel::ConnectRequest(server)));
}

void CServerSocket::OnError(QAbstractSocket::SocketError error) {
    // A name that leads nowhere fails before any connect was tried. The user is told which server was meant.
    if (error == QAbstractSocket::HostNotFoundError) return Fail("Unable to connect to " + server_.Text());
    if (!established_) return Fail(kCannotConnect);
    if (error == QAbstractSocket::RemoteHostClosedError) return Fail("Server closed connection");
    Fail(socket_.bytesToWrite() > 0 ? "Error sending to server - closing connection"
                                    : "Error reading from server - closing connection");
}

void CServerSocket::Fail(const QString& message) {
    if (!failure_) failure_ = message;
    nextTurn_.start();
}

void CServerSocket::ProcessReceived() {
    // A handler's dialog runs an event loop. What arrives meanwhile is picked up by the loop further up the stack.
    if (processing_) return;
    const std::shared_ptr<CServerSocket> keepAlive = shared_from_this();

    processing_ = true;
    const QDeadlineTimer endOfTurn(kLongestTurn);
    bool more = true;
    while (more && !closed_ && !endOfTurn.hasExpired()) more = ReadReceived() || ReceiveData();
    processing_ = false;

    if (closed_) return;
    if (more) return nextTurn_.start();
    if (failure_) handlers_.onFailure(established_ && tunnel_ && deadline_.isActive() ? tunnel_->Refusal() : *failure_);
}

// False when nothing more can be read for now.
bool CServerSocket::ReceiveData() {
    if (!socket_.isOpen() || socket_.bytesAvailable() == 0) return false;
    received_ = socket_.readAll();
    if (tunnel_) {
        const ProxyTunnel::State state = tunnel_->Feed(received_);
        if (state == ProxyTunnel::State::Open) tunnel_.reset();
        if (state == ProxyTunnel::State::Refused) {
            failure_ = tunnel_->Refusal();
            socket_.abort();
        }
    }
    unread_ = received_;
    return true;
}

// False when the received bytes are used up.
bool CServerSocket::ReadReceived() {
    const ReplyReader::Event event = reader_.Read(unread_);
    if (event != ReplyReader::Event::HeadComplete && reader_.Progress()) meter_.SetProgress(reader_.Progress());

    switch (event) {
        case ReplyReader::Event::NeedMore: return false;
        case ReplyReader::Event::Malformed:
            failure_ = kReceiveError;
            socket_.abort();
            return false;
        case ReplyReader::Event::HeadComplete:
            if (reader_.Reply().code == Code::FileContents)
                ui_.AddStatusLine("Receiving file: " + reader_.Reply().Path());
            break;
        case ReplyReader::Event::ReplyComplete: {
            deadline_.stop();
            const CProtocolMessage reply = reader_.TakeReply();
            handlers_.onReply(reply, pending_.MatchReply(reply));
            break;
        }
    }
    return true;
}

}  // namespace ryx
