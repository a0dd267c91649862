#include "platform/file_names.h"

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

// A lone low surrogate that stands for one byte; the low half of a pair is a character's.
bool IsEscape(const QString& text, qsizetype at) {
    const char16_t unit = text[at].unicode();
    return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF && (at == 0 || !text[at - 1].isHighSurrogate());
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
        text += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[at])));
        run = ++at;
    }
    return text += QString::fromUtf8(bytes.constData() + run, bytes.size() - run);
}

QByteArray EncodePath(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype run = 0;
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (!IsEscape(path, at)) continue;
        bytes += QStringView(path).sliced(run, at - run).toUtf8();
        bytes += char(path[at].unicode() - kEscapeBase);
        run = at + 1;
    }
    return bytes += QStringView(path).sliced(run).toUtf8();
}

QString LowerPath(const QString& path) {
    QString lower;
    lower.reserve(path.size());
    qsizetype run = 0;
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (!IsEscape(path, at)) continue;
        lower += QStringView(path).sliced(run, at - run).toString().toLower();
        lower += path[at];
        run = at + 1;
    }
    return lower += QStringView(path).sliced(run).toString().toLower();
}

QString ShownPath(const QString& path) {
    QString shown;
    shown.reserve(path.size());
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (IsEscape(path, at)) {
            shown += "\\x" + QString::number(path[at].unicode() - kEscapeBase, 16).toUpper();
        } else {
            shown += path[at];
        }
    }
    return shown;
}

}  // namespace platform
