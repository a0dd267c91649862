#include "client/core/files/local_copy.h"

namespace ryx {
namespace {

// Read back, because a file system may round the time that it was given.
std::optional<FileStamp> GetFileModTime(const QString& path) {
    const auto file = platform::StatFile(path);
    return file ? std::optional(ToFileStamp(WholeSeconds(file->modified))) : std::nullopt;
}

}  // namespace

std::optional<Time> ChosenFileTime(const Settings& settings, const FileReply& reply) {
    if (settings.Is(kSetTimeLocalFiles, word::kTimeCheckIn)) return reply.date;
    if (settings.Is(kSetTimeLocalFiles, word::kTimeModification)) return reply.modTime;
    return std::nullopt;
}

std::optional<FileStamp> WriteLocalCopy(const QString& path, QByteArrayView contents, std::optional<Time> time,
                                        bool readOnly) {
    const Time modified = time.value_or(WholeSeconds(std::chrono::system_clock::now()));
    if (!platform::ReplaceFile(path, contents, {.force = true, .readOnly = readOnly, .modified = modified})) {
        return std::nullopt;
    }
    return GetFileModTime(path);
}

bool HoldsContents(const QString& path, const std::function<bool(QByteArrayView)>& matches) {
    const auto before = platform::StatFile(path);
    const auto contents = platform::ReadFile(path);
    return contents && matches(*contents) && platform::StatFile(path) == before;
}

std::optional<FileStamp> StampLocalCopy(const QString& path, std::optional<Time> time) {
    const auto file = platform::StatFile(path);
    if (!file || !platform::SetModifiedTime(path, time.value_or(WholeSeconds(file->modified)))) return std::nullopt;
    return GetFileModTime(path);
}

}  // namespace ryx
