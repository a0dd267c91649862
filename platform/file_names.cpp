#include "platform/file_names.h"

#include <cstdint>

namespace platform {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the well-formed UTF-8 sequence at `at`, or 0 when there is none: no overlong form, no surrogate and
// nothing beyond U+10FFFF.
qsizetype SequenceLength(const QByteArray& bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0U; };
    const unsigned lead = byte(at);
    if (lead < 0x80) return 1;
    qsizetype length = 0;
    unsigned low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    const unsigned second = byte(at + 1);
    if (second < low || second > high) return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

QChar EscapeOf(std::uint8_t byte) {
    return QChar(char16_t(kEscapeBase + byte));
}

// A lone low surrogate that stands for one byte; the low half of a pair is a character's.
bool IsEscape(const QString& text, qsizetype at) {
    const char16_t unit = text[at].unicode();
    return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF && (at == 0 || !text[at - 1].isHighSurrogate());
}

// Hands each run of text to `text` and each byte that stands for itself to `escape`, in their order.
template <typename Text, typename Escape>
void SplitAtEscapes(const QString& path, Text text, Escape escape) {
    qsizetype run = 0;
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (!IsEscape(path, at)) continue;
        text(QStringView(path).sliced(run, at - run));
        escape(std::uint8_t(path[at].unicode() - kEscapeBase));
        run = at + 1;
    }
    text(QStringView(path).sliced(run));
}

}  // namespace

QString DecodePath(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    qsizetype run = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = SequenceLength(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        text += QString::fromUtf8(bytes.constData() + run, at - run);
        text += EscapeOf(static_cast<std::uint8_t>(bytes[at]));
        run = ++at;
    }
    return text += QString::fromUtf8(bytes.constData() + run, bytes.size() - run);
}

QByteArray EncodePath(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    SplitAtEscapes(
        path, [&](QStringView text) { bytes += text.toUtf8(); }, [&](std::uint8_t byte) { bytes += char(byte); });
    return bytes;
}

QString LowerPath(const QString& path) {
    QString lower;
    lower.reserve(path.size());
    SplitAtEscapes(
        path, [&](QStringView text) { lower += text.toString().toLower(); },
        [&](std::uint8_t byte) { lower += EscapeOf(byte); });
    return lower;
}

QString ShownPath(const QString& path) {
    QString shown;
    shown.reserve(path.size());
    SplitAtEscapes(
        path, [&](QStringView text) { shown += text; },
        [&](std::uint8_t byte) { shown += "\\x" + QString::number(byte, 16).toUpper(); });
    return shown;
}

}  // namespace platform
