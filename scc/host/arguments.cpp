#include "scc/host/arguments.h"

#include <climits>
#include <cstring>
#include <span>

namespace scc {

std::optional<QStringList> ReadPaths(int32_t count, const char* const* paths) {
    if (count < 0 || (count > 0 && !paths)) return std::nullopt;
    QStringList texts;
    for (const char* path : std::span(paths, count)) {
        if (!path || ::strnlen(path, PATH_MAX) == PATH_MAX) return std::nullopt;
        texts << QString::fromUtf8(path);
    }
    return texts;
}

bool TextBuffer::IsValid() const {
    return !bytes_ || static_cast<qsizetype>(::strnlen(bytes_, capacity_ + 1)) <= capacity_;
}

void TextBuffer::Write(const QString& text) const {
    if (bytes_ && text != Text()) qstrcpy(bytes_, text.toUtf8().constData());
}

}  // namespace scc
