#include "kvd/core/text/line_store.h"

#include <algorithm>
#include <numeric>

#include "kvd/core/change_codes.h"

namespace kvd {
namespace {

bool EndsLine(char16_t unit) {
    if (unit > u'\r' && unit < u'\u2028') [[likely]]
        return false;
    return unit == u'\n' || unit == u'\r' || unit == u'\0' || unit == u'\u2028' || unit == u'\u2029';
}

std::size_t LineLength(std::u16string_view text, std::uint32_t flags) {
    if (!(flags & kAnyLineEnd)) return std::min(text.find(kCrLf), text.size());
    return std::find_if(text.begin(), text.end(), [](char16_t unit) { return EndsLine(unit); }) - text.begin();
}

}  // namespace

std::vector<LineRef> LineStore::Add(KVD_WBUF text, bool binary, std::uint32_t flags) {
    const std::size_t first = lines_.size();
    const std::u16string_view whole = texts_.emplace_back(std::move(text)).View();
    holdsBinary_ |= binary;
    for (std::u16string_view rest = whole; !rest.empty();) {
        const std::uint32_t length = LineLength(rest, flags);
        const std::u16string_view end = rest.substr(length);
        const std::uint32_t terminatorLength = end.starts_with(kCrLf) ? kCrLf.size() : !end.empty();
        lines_.push_back({rest.data(), length, terminatorLength});
        rest = end.substr(terminatorLength);
    }
    std::vector<LineRef> added(lines_.size() - first);
    std::iota(added.begin(), added.end(), first);
    return added;
}

}  // namespace kvd
