#pragma once

#include <optional>
#include <utility>

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "platform/descriptor.h"

// The stand-in's own reader and writer. They share nothing with the client's, so the two cannot agree on a mistake.
namespace test {

struct WireMessage {
    int code = 0;
    QList<std::pair<QString, QString>> headers;
    QByteArray body;  // Never compressed.
    QByteArray head;  // Of a request, as it arrived, up to and including the empty line.

    bool Has(QAnyStringView name) const;
    // The first value of that name; empty when there is none.
    QString Header(QAnyStringView name) const;
    // Every value of that name, in order.
    QStringList Values(QAnyStringView name) const;
    QStringList Names() const;
    void Add(QString name, QString value) { headers.emplaceBack(std::move(name), std::move(value)); }
};

// Windows-1252. A character that it lacks becomes "?".
QByteArray ToWire(QStringView text);
QString FromWire(QByteArrayView bytes);

// Adds one line to a reply's body. Line breaks inside the text become lone CRs.
void AppendLine(QByteArray& body, QString text);

struct Frame {
    QByteArray head;
    QByteArray body;
};

// Adds what the request calls for, unless the reply has it already: the echoed headers, the lengths and compression.
Frame FrameReply(WireMessage reply, const WireMessage& request);

// The server's end of one connection. One thread may read while another writes and a third ends it.
class Wire {
public:
    explicit Wire(platform::Descriptor socket);

    // Nothing at the end of the input and after a malformed request.
    std::optional<WireMessage> Read();
    bool Write(QByteArrayView head, QByteArrayView body = {});

    // The peer gets all that was written and then the end of the stream.
    void EndOutput();
    // Also wakes the reader.
    void Close();

private:
    std::optional<QByteArray> ReadHead();
    std::optional<QByteArray> ReadBody(qsizetype length);

    platform::Descriptor socket_;
    QByteArray input_;
    qsizetype position_ = 0;
};

}  // namespace test
