#include "tests/support/server/stand_in_server.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <system_error>

#include "tests/support/server/responder.h"

namespace test {
namespace {

// After these replies a server closes the connection.
constexpr int kFinalReplies[] = {403, 408, 411, 413, 415, 416, 417, 418, 420};

// Takes up to `wanted` from what is left. True when that uses it up, which also ends the countdown.
bool CountDown(std::optional<qint64>& left, qint64& wanted) {
    if (!left) return false;
    wanted = std::min(wanted, *left);
    *left -= wanted;
    if (*left == 0) left.reset();
    return !left;
}

}  // namespace

bool RequestFilter::Matches(const WireMessage& request) const {
    return request.code == code && (file.isEmpty() || request.Header(u"File") == file);
}

StandInServer::StandInServer(ServerOptions options)
    : options_(std::move(options)),
      listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)),
      logRequests_(options_.logRequests) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (::bind(listener_.Get(), generic, size) != 0 || ::listen(listener_.Get(), SOMAXCONN) != 0 ||
        ::getsockname(listener_.Get(), generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "The stand-in server cannot listen");
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::jthread([this] { Accept(); });
}

StandInServer::~StandInServer() {
    Stop();
}

void StandInServer::Stop() {
    if (!acceptor_.joinable()) return;
    ::shutdown(listener_.Get(), SHUT_RDWR);
    acceptor_.join();
    listener_.Close();
    DropConnections();

    std::list<Connection> closing;  // Its threads are joined after the lock is free again.
    const std::lock_guard lock(stateMutex_);
    closing.swap(connections_);
    for (Connection& connection : closing) connection.wire.Close();
}

ServerOptions StandInServer::Options() {
    const auto lock = Lock();
    return options_;
}

void StandInServer::SetOptions(const ServerOptions& options) {
    {
        const auto lock = Lock();
        options_ = options;
    }
    const std::lock_guard lock(stateMutex_);
    logRequests_ = options.logRequests;
}

std::vector<WireMessage> StandInServer::Requests() {
    const std::lock_guard lock(stateMutex_);
    return requests_;
}

std::vector<WireMessage> StandInServer::Requests(const RequestFilter& filter) {
    const std::lock_guard lock(stateMutex_);
    std::vector<WireMessage> matching;
    std::ranges::copy_if(requests_, std::back_inserter(matching), [&](const auto& r) { return filter.Matches(r); });
    return matching;
}

WireMessage StandInServer::LastRequest(const RequestFilter& filter) {
    const std::vector<WireMessage> matching = Requests(filter);
    return matching.empty() ? WireMessage() : matching.back();
}

std::vector<int> StandInServer::RequestCodes() {
    const std::lock_guard lock(stateMutex_);
    std::vector<int> codes;
    std::ranges::transform(requests_, std::back_inserter(codes), &WireMessage::code);
    return codes;
}

void StandInServer::ClearRequests() {
    const std::lock_guard lock(stateMutex_);
    requests_.clear();
}

int StandInServer::AcceptedConnections() {
    const std::lock_guard lock(stateMutex_);
    return accepted_;
}

int StandInServer::OpenConnections() {
    const std::lock_guard lock(stateMutex_);
    return int(std::ranges::count(connections_, false, &Connection::dropped));
}

qint64 StandInServer::RepliesSent() {
    const std::lock_guard lock(stateMutex_);
    return repliesSent_;
}

qint64 StandInServer::BytesSent() {
    const std::lock_guard lock(stateMutex_);
    return bytesSent_;
}

void StandInServer::AnswerNext(const RequestFilter& filter, const WireMessage& reply) {
    AddScript({.filter = filter, .replies = {reply}});
}

void StandInServer::AnswerNextWithStream(const RequestFilter& filter, const std::vector<WireMessage>& replies) {
    AddScript({.filter = filter, .replies = replies});
}

void StandInServer::AnswerNextWithBytes(const RequestFilter& filter, const QByteArray& bytes) {
    AddScript({.filter = filter, .bytes = bytes});
}

void StandInServer::DropAtNext(const RequestFilter& filter) {
    AddScript({.filter = filter, .drop = true});
}

void StandInServer::AddScript(Script script) {
    const std::lock_guard lock(stateMutex_);
    scripts_.push_back(std::move(script));
}

void StandInServer::BeforeNext(const RequestFilter& filter, std::function<void()> action) {
    const std::lock_guard lock(stateMutex_);
    hooks_.push_back({filter, std::move(action)});
}

void StandInServer::Hold(qint64 afterReplies) {
    const std::lock_guard lock(stateMutex_);
    repliesUntilHold_ = afterReplies;
    changed_.notify_all();
}

bool StandInServer::IsHolding() {
    const std::lock_guard lock(stateMutex_);
    return repliesUntilHold_ == 0 && heldReplies_ > 0;
}

void StandInServer::Release() {
    const std::lock_guard lock(stateMutex_);
    repliesUntilHold_.reset();
    changed_.notify_all();
}

void StandInServer::DropConnections() {
    const std::lock_guard lock(stateMutex_);
    for (Connection& connection : connections_) {
        connection.dropped = true;
        connection.wire.EndOutput();
    }
    changed_.notify_all();
}

void StandInServer::DropAfterReplies(qint64 replies) {
    const std::lock_guard lock(stateMutex_);
    repliesUntilDrop_ = replies;
}

void StandInServer::DropAfterBytes(qint64 bytes) {
    const std::lock_guard lock(stateMutex_);
    bytesUntilDrop_ = bytes;
}

void StandInServer::Accept() {
    for (;;) {
        platform::Descriptor socket(::accept4(listener_.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!socket && (errno == EINTR || errno == ECONNABORTED)) continue;
        if (!socket) return;

        const std::lock_guard lock(stateMutex_);
        connections_.remove_if([](const Connection& connection) { return connection.finished; });
        ++accepted_;
        Connection& connection = connections_.emplace_back(std::move(socket));
        connection.thread = std::jthread([this, &connection] { Serve(connection); });
    }
}

void StandInServer::Serve(Connection& connection) {
    // Reading on a second thread lets a client send any amount before it reads the first reply.
    std::jthread reader([&] { Receive(connection); });

    ServerSession session;
    bool open = connection.wire.Write(Responder::Greeting(Options()));
    while (open) {
        const std::optional<WireMessage> request = NextRequest(connection);
        open = request && Answer(connection, session, *request);
    }

    // The reader goes on until the client closes: unread input would reset the connection and lose the last replies.
    std::unique_lock lock(stateMutex_);
    connection.dropped = true;
    connection.wire.EndOutput();
    changed_.wait(lock, [&] { return connection.inputEnded; });
    connection.finished = true;
}

void StandInServer::Receive(Connection& connection) {
    while (std::optional<WireMessage> request = connection.wire.Read()) {
        {
            const std::lock_guard lock(stateMutex_);
            if (connection.dropped) continue;
            if (logRequests_) requests_.push_back(*request);
            connection.inbox.push_back(std::move(*request));
        }
        changed_.notify_all();
    }
    const std::lock_guard lock(stateMutex_);
    connection.inputEnded = true;
    changed_.notify_all();
}

std::optional<WireMessage> StandInServer::NextRequest(Connection& connection) {
    std::unique_lock lock(stateMutex_);
    changed_.wait(lock, [&] { return connection.dropped || connection.inputEnded || !connection.inbox.empty(); });
    if (connection.dropped || connection.inbox.empty()) return std::nullopt;
    WireMessage request = std::move(connection.inbox.front());
    connection.inbox.pop_front();
    return request;
}

template <class T>
std::optional<T> StandInServer::TakeMatch(std::vector<T>& waiting, const WireMessage& request) {
    const std::lock_guard lock(stateMutex_);
    const auto found = std::ranges::find_if(waiting, [&](const T& entry) { return entry.filter.Matches(request); });
    if (found == waiting.end()) return std::nullopt;
    T match = std::move(*found);
    waiting.erase(found);
    return match;
}

bool StandInServer::Answer(Connection& connection, ServerSession& session, const WireMessage& request) {
    if (const std::optional<Hook> hook = TakeMatch(hooks_, request)) hook->action();

    std::vector<WireMessage> replies;
    if (std::optional<Script> script = TakeMatch(scripts_, request)) {
        // A login that a script answers is taken on trust.
        if (request.Has(u"Username")) session.user = request.Header(u"Username");
        if (script->drop) return false;
        if (script->bytes) {
            return Transmit(connection, {script->bytes->replace("{id}", ToWire(request.Header(u"Message-ID")))});
        }
        replies = std::move(script->replies);
    } else {
        const auto lock = Lock();
        replies = Responder(*this, options_, session, request).Answer();
    }

    for (WireMessage& reply : replies) {
        const bool isFinal = std::ranges::count(kFinalReplies, reply.code) > 0;
        if (!Transmit(connection, FrameReply(std::move(reply), request)) || isFinal) return false;
    }
    return true;
}

bool StandInServer::Transmit(Connection& connection, const Frame& frame) {
    std::unique_lock lock(stateMutex_);
    ++heldReplies_;
    changed_.wait(lock, [&] { return repliesUntilHold_ != 0 || connection.dropped || connection.inputEnded; });
    --heldReplies_;
    if (connection.dropped || repliesUntilHold_ == 0) return false;
    if (repliesUntilHold_) --*repliesUntilHold_;

    qint64 replies = 1;
    bool drop = CountDown(repliesUntilDrop_, replies);
    qint64 bytes = replies * (frame.head.size() + frame.body.size());
    drop |= CountDown(bytesUntilDrop_, bytes);
    repliesSent_ += replies;
    bytesSent_ += bytes;
    lock.unlock();

    const QByteArrayView head = QByteArrayView(frame.head).first(std::min<qint64>(bytes, frame.head.size()));
    return connection.wire.Write(head, QByteArrayView(frame.body).first(bytes - head.size())) && !drop;
}

}  // namespace test
