#pragma once

#include <QIcon>

#include "client/core/model/project_record.h"

namespace ryx {

// The picture of that name in client/dialogs/icons, without ".svg".
QIcon Icon(const QString& name);

// An open folder while it is selected.
QIcon ProjectIcon(const CProjectRecord& project);

struct FileMarks {
    bool pinned = false;
    bool checkedOut = false;
    bool shared = false;
};
QIcon FileIcon(FileMarks marks);
QIcon FileIcon(const CFileRecord& file);

enum class HistoryMark { Version, Pinned, Label };
QIcon HistoryIcon(HistoryMark mark);

}  // namespace ryx
