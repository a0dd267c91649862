#pragma once

#include <chrono>
#include <optional>

#include <QByteArray>
#include <QString>

#include "platform/status.h"

namespace platform {

using FileTime = std::chrono::sys_time<std::chrono::nanoseconds>;

struct FileInfo {
    qint64 size = 0;
    FileTime modified;
    quint64 inode = 0;
    bool readOnly = false;  // The owner's write bit is clear, whoever asks.

    bool operator==(const FileInfo&) const = default;
};

QString JoinPath(const QString& folder, const QString& name);

// Nothing unless the path leads to a regular file.
std::optional<FileInfo> StatFile(const QString& path);
// Nothing unless the path leads to a regular file that this process may read.
std::optional<FileInfo> StatReadableFile(const QString& path);
bool IsReadable(const QString& path);
bool IsFolder(const QString& path);

// Nothing when the path is no regular file or cannot be read to its end.
std::optional<QByteArray> ReadFile(const QString& path);

Status SetReadOnly(const QString& path, bool readOnly);
Status SetModifiedTime(const QString& path, FileTime time);
Status RemoveFile(const QString& path);

struct ReplaceOptions {
    // Reach the disk before the old contents go. For contents that exist nowhere else.
    bool sync = false;
    // Replace even a read-only file.
    bool force = false;
    // Left unset, an existing file keeps its mode and a new one is writable.
    std::optional<bool> readOnly;
    std::optional<FileTime> modified;
};

// The one way to write a user's file: into a temporary file beside it that is then renamed over it, following a
// symbolic link. After a failure the old file is whole. A file that cannot be read is never replaced.
Status ReplaceFile(const QString& path, QByteArrayView contents, const ReplaceOptions& options = {});

}  // namespace platform
