#include "client/core/protocol/proxy_tunnel.h"

#include <utility>

#include <QHostAddress>
#include <QUrl>

#include "client/core/protocol/wire_text.h"
#include "client/core/text.h"

namespace ryx {
namespace {

constexpr QByteArrayView kProtocol = "HTTP";
constexpr QByteArrayView kEndOfHead = "\r\n\r\n";
constexpr qsizetype kLongestAnswer = 8192;

}  // namespace

std::optional<Endpoint> ConfiguredProxy(const Settings& settings) {
    const Endpoint proxy{settings.Get(kProxy), settings.Get(kProxyPort)};
    if (!settings.Get(kUseHttpProxy) || proxy.host.isEmpty() || proxy.port == 0) return std::nullopt;
    return proxy;
}

QByteArray ProxyTunnel::ConnectRequest(const Endpoint& server) {
    // A proxy reads an IPv6 address only in brackets, and a host name only in ASCII. Nothing goes out raw that could
    // end the line.
    QByteArray host = QUrl::toAce(server.host);
    if (QHostAddress(server.host).protocol() == QAbstractSocket::IPv6Protocol) {
        host = '[' + server.host.toLatin1().toPercentEncoding(":") + ']';
    } else if (host.isEmpty()) {
        host = server.host.toUtf8().toPercentEncoding();
    }
    return "CONNECT " + host + ':' + QByteArray::number(server.port) + " HTTP/1.1\r\n\r\n";
}

ProxyTunnel::State ProxyTunnel::Feed(QByteArray& bytes) {
    answer_ += std::exchange(bytes, {});
    if (!kProtocol.startsWith(answer_.left(kProtocol.size()))) {
        bytes = std::exchange(answer_, {});
        return State::Open;
    }

    const qsizetype end = answer_.indexOf(kEndOfHead);
    const qsizetype headLength = end + kEndOfHead.size();
    if (end >= 0 && answer_.mid(9, 3) == "200") {
        bytes = std::exchange(answer_, {}).mid(headLength);
        return State::Open;
    }
    const bool waiting = answer_.size() < kLongestAnswer && (end < 0 || AwaitsRestOfRefusal(headLength));
    return waiting ? State::Waiting : State::Refused;
}

QString ProxyTunnel::Refusal() const {
    const QString unexplained = "Error connect to remote server via HTTP proxy";
    const qsizetype end = answer_.indexOf(kEndOfHead);
    if (end < 0) return unexplained;
    const QString text = DecodeWireText(answer_.mid(end + kEndOfHead.size(), kLongestAnswer));
    return "The HTTP Proxy returned:\n" + (text.isEmpty() ? unexplained : text);
}

bool ProxyTunnel::AwaitsRestOfRefusal(qsizetype headLength) const {
    const QString head = QString::fromLatin1(answer_.left(headLength)).toLower();
    const QString length = head.section("\ncontent-length:", 1);
    if (length.isEmpty()) return head.contains("\nconnection: close");
    return answer_.size() - headLength < LeadingNumber(length);
}

}  // namespace ryx
