#include "tests/support/server/wire.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>

#include <QDebug>

namespace test {
namespace {

constexpr qsizetype kReadSize = 64 * 1024;

// Where Windows-1252 departs from Latin-1.
constexpr char16_t kFirstSpecial = 0x80;
constexpr QStringView kSpecials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";

// Replies up to this code carry data, and announce their length even when it is 0.
constexpr int kLastDataReply = 209;

qsizetype Receive(int socket, char* into, qsizetype size) {
    for (;;) {
        const qsizetype count = ::recv(socket, into, size, 0);
        if (count >= 0 || errno != EINTR) return count;
    }
}

bool Send(int socket, QByteArrayView bytes, int flags) {
    while (!bytes.empty()) {
        const qsizetype count = ::send(socket, bytes.data(), bytes.size(), flags | MSG_NOSIGNAL);
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes = bytes.sliced(count);
    }
    return true;
}

QByteArray Deflate(const QByteArray& plain) {
    uLongf size = ::compressBound(plain.size());
    QByteArray packed(qsizetype(size), Qt::Uninitialized);
    ::compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
                plain.size(), Z_BEST_SPEED);
    packed.truncate(qsizetype(size));
    return packed;
}

std::optional<QByteArray> Inflate(const QByteArray& packed, uint originalSize) {
    uLongf size = originalSize;
    QByteArray plain(originalSize, Qt::Uninitialized);
    const int result = ::uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                                    reinterpret_cast<const Bytef*>(packed.data()), packed.size());
    return result == Z_OK && size == originalSize ? std::optional(plain) : std::nullopt;
}

std::optional<WireMessage> ParseHead(const QByteArray& head) {
    const QString text = FromWire(head);
    const QList<QStringView> lines = QStringView(text).split(u"\r\n", Qt::SkipEmptyParts);
    WireMessage request{.code = lines.value(0).toInt(), .head = head};
    for (const QStringView line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || line.contains('\n')) return std::nullopt;
        request.Add(line.first(colon).toString(), line.sliced(colon + 1).toString());
    }
    return request;
}

std::nullopt_t Malformed(const QByteArray& head) {
    qWarning() << "The stand-in server got a malformed request:" << head;
    return std::nullopt;
}

}  // namespace

bool WireMessage::Has(QAnyStringView name) const {
    return std::ranges::any_of(headers, [&](const auto& header) { return header.first == name; });
}

QString WireMessage::Header(QAnyStringView name) const {
    const auto found = std::ranges::find_if(headers, [&](const auto& header) { return header.first == name; });
    return found == headers.end() ? QString() : found->second;
}

QStringList WireMessage::Values(QAnyStringView name) const {
    QStringList values;
    for (const auto& header : headers) {
        if (header.first == name) values << header.second;
    }
    return values;
}

QStringList WireMessage::Names() const {
    QStringList names;
    for (const auto& header : headers) names << header.first;
    return names;
}

QByteArray ToWire(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::ranges::transform(text, bytes.begin(), [](QChar character) {
        if (character.row() == 0) return char(character.cell());
        const qsizetype special = kSpecials.indexOf(character);
        return special < 0 ? '?' : char(kFirstSpecial + special);
    });
    return bytes;
}

QString FromWire(QByteArrayView bytes) {
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        const qsizetype special = character.unicode() - kFirstSpecial;
        if (special >= 0 && special < kSpecials.size()) character = kSpecials[special];
    }
    return text;
}

void AppendLine(QByteArray& body, QString text) {
    if (text.contains('\n')) text.replace("\r\n", "\r").replace('\n', '\r');
    body.append(ToWire(text)).append("\r\n");
}

Frame FrameReply(WireMessage reply, const WireMessage& request) {
    static constexpr std::pair<QStringView, QStringView> kEchoed[] = {{u"Project", u"Project"},
                                                                      {u"File", u"File"},
                                                                      {u"Client-Cookie", u"Client-Cookie"},
                                                                      {u"Message-ID", u"Response-To"}};
    for (const auto& [from, to] : kEchoed) {
        if (const QString value = request.Header(from); !value.isEmpty() && !reply.Has(to)) {
            reply.Add(to.toString(), value);
        }
    }
    if (!reply.Has(u"Content-Length") && (!reply.body.isEmpty() || reply.code <= kLastDataReply)) {
        if (!reply.body.isEmpty() && request.Has(u"Use-Compression")) {
            reply.Add("Use-Compression", "yes");
            reply.Add("Original-Size", QString::number(reply.body.size()));
            reply.body = Deflate(reply.body);
        }
        reply.Add("Content-Length", QString::number(reply.body.size()));
    }

    QString head = QString::number(reply.code) + "\r\n";
    for (const auto& [name, value] : std::as_const(reply.headers)) {
        head.append(name).append(':').append(value).append(u"\r\n");
    }
    return {ToWire(head.append(u"\r\n")), reply.body};
}

Wire::Wire(platform::Descriptor socket) : socket_(std::move(socket)) {
    const int on = 1;
    ::setsockopt(socket_.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

std::optional<WireMessage> Wire::Read() {
    const std::optional<QByteArray> head = ReadHead();
    if (!head) return std::nullopt;
    std::optional<WireMessage> request = ParseHead(*head);
    if (!request) return Malformed(*head);

    std::optional<QByteArray> body = ReadBody(request->Header(u"Content-Length").toUInt());
    if (!body) return std::nullopt;
    if (request->Has(u"Original-Size")) {
        body = Inflate(*body, request->Header(u"Original-Size").toUInt());
        if (!body || !request->Has(u"Use-Compression")) return Malformed(*head);
    }
    request->body = *body;
    return request;
}

std::optional<QByteArray> Wire::ReadHead() {
    constexpr QByteArrayView kEnd = "\r\n\r\n";
    qsizetype end = 0;
    while ((end = input_.indexOf(kEnd, position_)) < 0) {
        char chunk[kReadSize];
        const qsizetype count = Receive(socket_.Get(), chunk, kReadSize);
        if (count <= 0) return std::nullopt;
        input_.remove(0, std::exchange(position_, 0)).append(chunk, count);
    }
    const qsizetype start = std::exchange(position_, end + kEnd.size());
    return input_.sliced(start, position_ - start);
}

std::optional<QByteArray> Wire::ReadBody(qsizetype length) {
    qsizetype have = std::min(length, input_.size() - position_);
    QByteArray body = input_.sliced(position_, have);
    position_ += have;
    body.resize(length);
    while (have < length) {
        const qsizetype count = Receive(socket_.Get(), body.data() + have, length - have);
        if (count <= 0) return std::nullopt;
        have += count;
    }
    return body;
}

bool Wire::Write(QByteArrayView head, QByteArrayView body) {
    return Send(socket_.Get(), head, body.empty() ? 0 : MSG_MORE) && Send(socket_.Get(), body, 0);
}

void Wire::EndOutput() {
    ::shutdown(socket_.Get(), SHUT_WR);
}

void Wire::Close() {
    ::shutdown(socket_.Get(), SHUT_RDWR);
}

}  // namespace test
