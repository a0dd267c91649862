#pragma once

#include <functional>
#include <optional>

#include "client/core/model/file_record.h"
#include "client/core/protocol/replies.h"
#include "client/core/settings/settings.h"

// The two ways in which a file on disk becomes a record's clean local copy.
namespace ryx {

// The time that the settings want a received file to have; nothing for the time of writing.
std::optional<Time> ChosenFileTime(const Settings& settings, const FileReply& reply);

// Writes the contents and returns the stamp to record. Nothing when it fails; the old file is then whole.
std::optional<FileStamp> WriteLocalCopy(const QString& path, QByteArrayView contents, std::optional<Time> time,
                                        bool readOnly);

// Whether the file holds the contents that `matches` looks for, and was not touched while they were read.
bool HoldsContents(const QString& path, const std::function<bool(QByteArrayView)>& matches);
// Puts an existing file on `time`, or else on its own whole second, and returns the stamp to record.
std::optional<FileStamp> StampLocalCopy(const QString& path, std::optional<Time> time);

}  // namespace ryx
