#pragma once

#include <optional>

#include <QString>

#include "client/core/model/file_record.h"

namespace ryx {

enum class FileColumn { File, User, LocalDate, RemoteDate, LocalVersion, RemoteVersion, Status };
inline constexpr int kFileColumnCount = 7;

// One row of the file list. It holds a copy of its record, which may go at any time.
struct FileRow {
    CFileRecord record;
    QString key;  // The name, case-folded.
    std::optional<Time> localDate;
    QLatin1String status;

    QString Text(FileColumn column) const;
};

struct FileOrder {
    FileColumn column = FileColumn::File;
    bool reversed = false;

    // Whether `a` stands before `b`.
    bool operator()(const FileRow& a, const FileRow& b) const;
};

}  // namespace ryx
