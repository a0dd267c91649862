#include "client/core/protocol/request_writer.h"

#include <limits>

#include "client/core/protocol/wire_text.h"

namespace ryx {

bool UsesCompression(const CRyxApp& app) {
    return app.capabilities.compression && app.settings.Get(kUseCompression);
}

QString WhyUnsendable(const CProtocolMessage& request) {
    const auto refusal = [&](const QString& reason) {
        const QString subject = request.Has(header::kProject) ? " for " + request.Path().simplified() : QString();
        return "Unable to send the request" + subject + ": " + reason;
    };
    for (const auto& [name, value] : request.headers) {
        // A line feed would end the header early, and let the rest pass for headers or requests of its own.
        if (value.contains('\n') || value.contains(QChar::Null) || !EncodeWireText(value)) {
            return refusal(QString("\"%1\" holds a character that the server cannot receive.").arg(name));
        }
        if ((name == header::kContentLength || name == header::kOriginalSize) &&
            value.toLongLong() > std::numeric_limits<qint32>::max()) {
            return refusal("the file is too large for the server.");
        }
    }
    return {};
}

QByteArray FormatRequestHead(const CProtocolMessage& request, const CRyxApp& app, std::optional<int> messageId) {
    QString head = QString::number(static_cast<int>(request.code)) + "\r\n";
    const auto add = [&](const QString& name, const QString& value) { head += name + ':' + value + "\r\n"; };
    for (const auto& [name, value] : request.headers) add(name, value);

    if (app.settings.Owner() == Program::Client) {
        if (app.settings.Is(kEndOfLine, word::kUnixEol)) add("Unix-EOL-Marker", "yes");
        if (app.settings.Is(kEndOfLine, word::kMacEol)) add("Mac-EOL-Marker", "yes");
    }
    // A request that is sent again keeps its body, whatever has become of the setting meanwhile.
    if (request.code != Code::Login && (UsesCompression(app) || request.Has(header::kOriginalSize))) {
        add(header::kUseCompression, "yes");
    }
    if (messageId) add("Message-ID", QString::number(*messageId));
    return EncodeWireText(head + "\r\n").value();
}

}  // namespace ryx
