#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// A file name is bytes, and not every name is UTF-8. A name becomes text by its UTF-8, and each byte that is not part
// of a well-formed sequence becomes a lone low surrogate U+DC80 to U+DCFF, which no well-formed text holds; turning
// the text back gives the very bytes again. Every path that reaches the disk passes through these two.
QString DecodePath(const QByteArray& bytes);
QByteArray EncodePath(const QString& path);

// Lower case, for pairing names whatever their case. Bytes that are not UTF-8 stay as they are, where Qt's case
// mapping would make them all one replacement character.
QString LowerPath(const QString& path);

// A path as the user reads it: each byte that is not UTF-8 written as \xHH.
QString ShownPath(const QString& path);

}  // namespace platform
