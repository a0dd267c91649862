#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/descriptor.h"
#include "tests/support/server/server_database.h"
#include "tests/support/server/server_options.h"
#include "tests/support/server/wire.h"

namespace test {

struct ServerSession;

// Picks requests by their code and, when one is given, by their File header: `105` or `{105, "b.txt"}`.
struct RequestFilter {
    RequestFilter(int code, QString file = {}) : code(code), file(std::move(file)) {}
    bool Matches(const WireMessage& request) const;

    int code;
    QString file;
};

// A server on a free loopback port that runs on threads of its own, so it needs no event loop. A test seeds and
// inspects it as a ServerDatabase, reads what it was asked and makes it misbehave, from any thread.
class StandInServer : public ServerDatabase {
public:
    explicit StandInServer(ServerOptions options = {});
    ~StandInServer();

    static QString Host() { return "127.0.0.1"; }
    quint16 Port() const { return port_; }
    // Closes the port and every connection. The database and the log stay.
    void Stop();

    // With the passwords as clients have changed them.
    ServerOptions Options();
    void SetOptions(const ServerOptions& options);

    // What has arrived on any connection, answered or not, oldest first.
    std::vector<WireMessage> Requests();
    std::vector<WireMessage> Requests(const RequestFilter& filter);
    // Of code 0 when there was none.
    WireMessage LastRequest(const RequestFilter& filter);
    std::vector<int> RequestCodes();
    void ClearRequests();

    int AcceptedConnections();
    int OpenConnections();
    // Here and below, greetings do not count.
    qint64 RepliesSent();
    qint64 BytesSent();

    // Each of these four takes the place of one request, which is then not carried out. They queue up.
    // A reply gets the echoed headers and the lengths that it lacks; in raw bytes, "{id}" becomes the Message-ID.
    void AnswerNext(const RequestFilter& filter, const WireMessage& reply);
    void AnswerNextWithStream(const RequestFilter& filter, const std::vector<WireMessage>& replies);
    void AnswerNextWithBytes(const RequestFilter& filter, const QByteArray& bytes);
    void DropAtNext(const RequestFilter& filter);

    // Runs once, on the connection's thread, just before the request is carried out. It may call all but Stop.
    void BeforeNext(const RequestFilter& filter, std::function<void()> action);

    // Lets so many more replies out and keeps the rest back until Release. Requests are still read and logged.
    void Hold(qint64 afterReplies = 0);
    // True while a reply is waiting.
    bool IsHolding();
    void Release();

    void DropConnections();
    // These drop one connection, once. With 0, the next request is carried out but its reply is lost.
    void DropAfterReplies(qint64 replies);
    void DropAfterBytes(qint64 bytes);

private:
    struct Connection {
        explicit Connection(platform::Descriptor socket) : wire(std::move(socket)) {}

        Wire wire;
        std::deque<WireMessage> inbox;
        bool inputEnded = false;
        bool dropped = false;
        bool finished = false;
        std::jthread thread;
    };

    struct Script {
        RequestFilter filter;
        std::vector<WireMessage> replies;
        std::optional<QByteArray> bytes;
        bool drop = false;
    };

    struct Hook {
        RequestFilter filter;
        std::function<void()> action;
    };

    void Accept();
    void Serve(Connection& connection);
    void Receive(Connection& connection);
    std::optional<WireMessage> NextRequest(Connection& connection);
    // These two are false when the connection is to end.
    bool Answer(Connection& connection, ServerSession& session, const WireMessage& request);
    bool Transmit(Connection& connection, const Frame& frame);
    void AddScript(Script script);
    template <class T>
    std::optional<T> TakeMatch(std::vector<T>& waiting, const WireMessage& request);

    ServerOptions options_;  // Under the database's lock.
    platform::Descriptor listener_;
    quint16 port_ = 0;
    std::jthread acceptor_;

    // Guards all that follows, and is never held together with the database's lock.
    std::mutex stateMutex_;
    std::condition_variable changed_;
    std::list<Connection> connections_;
    bool logRequests_;
    std::vector<WireMessage> requests_;
    std::vector<Script> scripts_;
    std::vector<Hook> hooks_;
    std::optional<qint64> repliesUntilHold_;
    std::optional<qint64> repliesUntilDrop_;
    std::optional<qint64> bytesUntilDrop_;
    int heldReplies_ = 0;
    int accepted_ = 0;
    qint64 repliesSent_ = 0;
    qint64 bytesSent_ = 0;
};

}  // namespace test
