#include "scc/session/blocking_socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <memory>

#include <QDeadlineTimer>

#include "platform/keep_alive.h"

namespace scc {
namespace {

constexpr qsizetype kReceiveBufferSize = 256 << 10;

bool MayTryAgain() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

bool BlockingSocket::Connect(const ryx::Endpoint& server, const std::optional<ryx::Endpoint>& proxy) {
    return server.IsValid() && ConnectTo(proxy.value_or(server)) && (!proxy || OpenTunnel(server));
}

bool BlockingSocket::Send(QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const ssize_t sent = ::send(socket_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0) {
            bytes = bytes.sliced(sent);
        } else if (!MayTryAgain() || !WaitFor(POLLOUT, patience_)) {
            return false;
        }
    }
    return true;
}

std::optional<ryx::CProtocolMessage> BlockingSocket::Receive() {
    for (;;) {
        switch (reader_.Read(unread_)) {
            case ryx::ReplyReader::Event::ReplyComplete: return reader_.TakeReply();
            case ryx::ReplyReader::Event::Malformed: complaint_ = ryx::kReceiveError; return std::nullopt;
            case ryx::ReplyReader::Event::HeadComplete: break;
            case ryx::ReplyReader::Event::NeedMore:
                if (!ReceiveBytes()) return std::nullopt;
        }
    }
}

bool BlockingSocket::HasInput() const {
    return !unread_.isEmpty() || WaitFor(POLLIN, {});
}

bool BlockingSocket::ConnectTo(const ryx::Endpoint& peer) {
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (!peer.IsValid() || ::getaddrinfo(peer.host.toUtf8(), QByteArray::number(peer.port), &hints, &found) != 0) {
        return false;
    }
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);

    for (const addrinfo* address = found; address; address = address->ai_next) {
        socket_ = platform::Descriptor(::socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        // No other server would do better, so the user is not sent to choose one.
        if (!socket_ && errno != EAFNOSUPPORT) {
            complaint_ = "Unable to initialize network connection";
            setUpFailed_ = true;
            return false;
        }
        const bool begun = ::connect(socket_.Get(), address->ai_addr, address->ai_addrlen) == 0 || errno == EINPROGRESS;
        int error = -1;
        socklen_t size = sizeof error;
        if (begun && WaitFor(POLLOUT, patience_)) ::getsockopt(socket_.Get(), SOL_SOCKET, SO_ERROR, &error, &size);
        if (error != 0) continue;

        const int on = 1;
        ::setsockopt(socket_.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        platform::ProbeWhenSilent(socket_.Get());
        return true;
    }
    return false;
}

bool BlockingSocket::OpenTunnel(const ryx::Endpoint& server) {
    using State = ryx::ProxyTunnel::State;
    if (!Send(ryx::ProxyTunnel::ConnectRequest(server))) return false;
    ryx::ProxyTunnel tunnel;
    State state = State::Waiting;
    while (state == State::Waiting && ReceiveBytes()) state = tunnel.Feed(received_);
    unread_ = received_;
    if (state != State::Open) complaint_ = tunnel.Refusal();
    return state == State::Open;
}

bool BlockingSocket::ReceiveBytes() {
    received_.resize(kReceiveBufferSize);
    ssize_t count = 0;
    do {
        count = WaitFor(POLLIN, patience_) ? ::recv(socket_.Get(), received_.data(), received_.size(), 0) : 0;
    } while (count < 0 && MayTryAgain());
    received_.resize(std::max<ssize_t>(count, 0));
    unread_ = received_;
    return count > 0;
}

bool BlockingSocket::WaitFor(short events, std::chrono::milliseconds limit) const {
    const QDeadlineTimer deadline(limit);
    pollfd watched{.fd = socket_.Get(), .events = events};
    int ready = 0;
    do {
        ready = ::poll(&watched, 1, static_cast<int>(deadline.remainingTime()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

}  // namespace scc
