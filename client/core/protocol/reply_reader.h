#pragma once

#include <optional>

#include <QByteArray>

#include "client/core/protocol/compression.h"
#include "client/core/protocol/message.h"

namespace ryx {

inline constexpr char kReceiveError[] = "Error receiving data from server - closing connection";

// Turns the bytes of a connection, in pieces of any size, into replies. Its memory follows the bytes received, never
// a length that is merely announced.
class ReplyReader {
public:
    enum class Event {
        NeedMore,
        HeadComplete,
        ReplyComplete,
        Malformed,  // For good: the connection must be closed.
    };

    // Takes bytes off the front until something happens. Call it again, even with no bytes left, until it needs more.
    Event Read(QByteArrayView& bytes);

    // Its head is whole after HeadComplete.
    const CProtocolMessage& Reply() const { return reply_; }
    // The share of the body that has arrived; nothing outside a body.
    std::optional<double> Progress() const;
    // After ReplyComplete. The body is inflated.
    CProtocolMessage TakeReply();

private:
    enum class State { CodeLine, Headers, Body, Failed };

    Event ParseReplyHead(QByteArrayView& bytes);
    Event EndHead();
    Event ReadBody(QByteArrayView& bytes);
    Event Fail();

    State state_ = State::CodeLine;
    QByteArray line_;
    CProtocolMessage reply_;
    qsizetype bodyLength_ = 0;
    qsizetype bodyReceived_ = 0;
    std::optional<Inflater> inflater_;
};

}  // namespace ryx
