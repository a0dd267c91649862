#pragma once

#include <optional>

#include <QByteArray>

#include "client/core/protocol/message.h"
#include "client/core/settings/app.h"

namespace ryx {

bool UsesCompression(const CRyxApp& app);

// Why the request cannot be sent as it stands; empty when it can. Never shows a password.
QString WhyUnsendable(const CProtocolMessage& request);

// All of a sendable request but its body: its own headers, then those that follow from the settings, then its number.
QByteArray FormatRequestHead(const CProtocolMessage& request, const CRyxApp& app, std::optional<int> messageId);

}  // namespace ryx
