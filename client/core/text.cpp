#include "client/core/text.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace ryx {

qint64 LeadingNumber(QStringView text) {
    constexpr qint64 kCeiling = qint64(1) << 56;
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+')) text = text.sliced(1);

    qint64 number = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') break;
        number = std::min(number * 10 + (c.unicode() - u'0'), kCeiling);
    }
    return negative ? -number : number;
}

int LeadingInt(QStringView text) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<qint64>(LeadingNumber(text), Limits::min(), Limits::max()));
}

std::optional<QByteArrayView> LineReader::Next() {
    const std::size_t end = std::string_view(rest_.data(), rest_.size()).find("\r\n");
    if (end == std::string_view::npos) return std::nullopt;
    const QByteArrayView line = rest_.first(end);
    rest_ = rest_.sliced(end + 2);
    return line;
}

}  // namespace ryx
