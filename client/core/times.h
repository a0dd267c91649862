#pragma once

#include <chrono>
#include <optional>

#include <QString>

#include "platform/files.h"

namespace ryx {

using Time = std::chrono::sys_seconds;

// Reads "MM/DD/YYYY HH:MM" as local time. Nothing for an empty text or an impossible date.
std::optional<Time> ParseServerDate(const QString& text);
QString FormatServerDate(Time time);

// In the user's short date and time formats.
QString FormatLocalDateTime(Time time);

Time WholeSeconds(platform::FileTime time);

// A local file's time as records and cache files hold it: its calendar fields in UTC, read back as local time, as the
// low 32 bits of a count of seconds. Good only for comparing.
using FileStamp = qint32;
FileStamp ToFileStamp(Time time);

}  // namespace ryx
