#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

// Text travels as Windows-1252.
namespace ryx {

QString DecodeWireText(QByteArrayView bytes);
// Nothing when the text holds a character that the wire cannot carry.
std::optional<QByteArray> EncodeWireText(QStringView text);

// A header ends at a line feed, so each line break of a comment travels as a lone CR.
QString RemoveLineFeeds(QString comment);

}  // namespace ryx
