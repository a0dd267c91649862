#include "client/core/protocol/wire_text.h"

#include <string_view>

namespace ryx {
namespace {

// The 32 bytes from this one on are where Windows-1252 departs from Latin-1.
constexpr char16_t kFirstSpecial = 0x80;
constexpr std::u16string_view kSpecials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kSpecials.size() == 32);

bool IsSpecial(char16_t unit) {
    return unit >= kFirstSpecial && unit < kFirstSpecial + kSpecials.size();
}

}  // namespace

QString DecodeWireText(QByteArrayView bytes) {
    QString text = QString::fromLatin1(bytes);
    for (QChar& c : text) {
        if (IsSpecial(c.unicode())) c = kSpecials[c.unicode() - kFirstSpecial];
    }
    return text;
}

std::optional<QByteArray> EncodeWireText(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text) {
        std::size_t byte = c.unicode();
        if (byte > 0xFF || IsSpecial(c.unicode())) {
            const std::size_t index = kSpecials.find(c.unicode());
            if (index == std::u16string_view::npos) return std::nullopt;
            byte = kFirstSpecial + index;
        }
        *out++ = static_cast<char>(byte);
    }
    return bytes;
}

QString RemoveLineFeeds(QString comment) {
    return comment.replace("\r\n", "\r").replace('\n', '\r');
}

}  // namespace ryx
