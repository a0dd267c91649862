#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <climits>
#include <cstdio>

#include <QRandomGenerator>

#include "platform/descriptor.h"
#include "platform/file_names.h"

namespace platform {
namespace {

constexpr mode_t kModeBits = 07777;

mode_t WithReadOnly(mode_t mode, bool readOnly) {
    return (readOnly ? mode & ~S_IWUSR : mode | S_IWUSR) & kModeBits;
}

// The argument of utimensat that sets the modification time alone.
std::array<timespec, 2> ModifiedOnly(FileTime time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    return {timespec{0, UTIME_OMIT}, timespec{seconds.time_since_epoch().count(), (time - seconds).count()}};
}

// Opening without blocking keeps a named pipe from hanging the caller.
Descriptor OpenRegularFile(const QString& path, struct stat& info) {
    Descriptor file(::open(EncodePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    return file && ::fstat(file.Get(), &info) == 0 && S_ISREG(info.st_mode) ? std::move(file) : Descriptor();
}

QByteArray FolderPrefix(const QByteArray& path) {
    return path.left(path.lastIndexOf('/') + 1);
}

// Unlike realpath, this also follows a link to a file that does not exist yet.
QByteArray FollowLinks(QByteArray path) {
    constexpr int kMostLinks = 40;
    std::array<char, PATH_MAX> target;
    for (int i = 0; i < kMostLinks; ++i) {
        const ssize_t length = ::readlink(path.constData(), target.data(), target.size());
        if (length <= 0) break;
        path = (target[0] == '/' ? QByteArray() : FolderPrefix(path)) + QByteArray(target.data(), length);
    }
    return path;
}

Status CheckReplaceable(const QByteArray& path, const struct stat& info, bool force) {
    if (!S_ISREG(info.st_mode)) return Status::FromErrno(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    if (!force && !(info.st_mode & S_IWUSR)) return Status::FromErrno(EACCES);
    return Descriptor(::open(path.constData(), O_RDONLY | O_CLOEXEC)) ? Status() : Status::FromErrno();
}

bool WriteAll(int fd, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes = bytes.sliced(written);
    }
    return true;
}

// File systems without owners or modes refuse these calls, which is no reason to refuse the contents.
void CopyOwnerAndMode(int fd, const struct stat* old, std::optional<bool> readOnly) {
    struct stat info {};
    if (old) {
        info = *old;
        std::ignore = ::fchown(fd, info.st_uid, info.st_gid);
    } else if (!readOnly.value_or(false) || ::fstat(fd, &info) != 0) {
        return;
    }
    ::fchmod(fd, WithReadOnly(info.st_mode, readOnly.value_or(!(info.st_mode & S_IWUSR))));
}

}  // namespace

QString JoinPath(const QString& folder, const QString& name) {
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

std::optional<FileInfo> StatFile(const QString& path) {
    struct stat info {};
    if (::stat(EncodePath(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    // A time beyond what nanoseconds can count (the year 2262) is clamped.
    constexpr time_t kLimit = 9'000'000'000;
    const std::chrono::seconds seconds(std::clamp(info.st_mtim.tv_sec, -kLimit, kLimit));
    return FileInfo{.size = info.st_size,
                    .modified = FileTime(seconds + std::chrono::nanoseconds(info.st_mtim.tv_nsec)),
                    .inode = info.st_ino,
                    .readOnly = !(info.st_mode & S_IWUSR)};
}

std::optional<FileInfo> StatReadableFile(const QString& path) {
    const bool permitted = ::faccessat(AT_FDCWD, EncodePath(path).constData(), R_OK, AT_EACCESS) == 0;
    return permitted ? StatFile(path) : std::nullopt;
}

bool IsFolder(const QString& path) {
    struct stat info {};
    return ::stat(EncodePath(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsReadable(const QString& path) {
    return StatReadableFile(path).has_value();
}

std::optional<QByteArray> ReadFile(const QString& path) {
    struct stat info {};
    const Descriptor file = OpenRegularFile(path, info);
    if (!file) return std::nullopt;

    // The spare byte shows the end of the file without growing the buffer.
    QByteArray contents(info.st_size + 1, Qt::Uninitialized);
    qsizetype used = 0;
    while (const ssize_t count = ::read(file.Get(), contents.data() + used, contents.size() - used)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        used += std::max<ssize_t>(count, 0);
        if (used == contents.size()) contents.resize(used * 2);
    }
    contents.resize(used);
    return contents;
}

Status SetReadOnly(const QString& path, bool readOnly) {
    const QByteArray name = EncodePath(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) return Status::FromErrno();
    const mode_t mode = WithReadOnly(info.st_mode, readOnly);
    return mode == (info.st_mode & kModeBits) || ::chmod(name.constData(), mode) == 0 ? Status() : Status::FromErrno();
}

Status SetModifiedTime(const QString& path, FileTime time) {
    const int result = ::utimensat(AT_FDCWD, EncodePath(path).constData(), ModifiedOnly(time).data(), 0);
    return result == 0 ? Status() : Status::FromErrno();
}

Status RemoveFile(const QString& path) {
    return ::unlink(EncodePath(path).constData()) == 0 ? Status() : Status::FromErrno();
}

Status ReplaceFile(const QString& path, QByteArrayView contents, const ReplaceOptions& options) {
    const QByteArray target = FollowLinks(EncodePath(path));
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT) return Status::FromErrno();
    if (exists) {
        if (const Status status = CheckReplaceable(target, old, options.force); !status) return status;
    }

    const QByteArray temporary =
        FolderPrefix(target) + ".telvaro-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    Descriptor file(::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666));
    if (!file) return Status::FromErrno();

    CopyOwnerAndMode(file.Get(), exists ? &old : nullptr, options.readOnly);
    const bool replaced = WriteAll(file.Get(), contents) &&
                          (!options.modified || ::futimens(file.Get(), ModifiedOnly(*options.modified).data()) == 0) &&
                          (!options.sync || ::fsync(file.Get()) == 0) && file.Close() &&
                          ::rename(temporary.constData(), target.constData()) == 0;
    if (replaced) return {};

    const Status failure = Status::FromErrno();
    ::unlink(temporary.constData());
    return failure;
}

}  // namespace platform
