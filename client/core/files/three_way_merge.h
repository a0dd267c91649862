#pragma once

#include <QString>

namespace ryx {

enum class MergeResult {
    Identical = 0,
    Merged = 1,
    Conflict = 2,  // Nothing is written.
    Error = 3,
};

// Merges what `modified` and `latest` have each changed in `original`. A line ends at CR LF and nowhere else.
MergeResult merge_three_files(const QString& original, const QString& modified, const QString& latest,
                              const QString& output);

}  // namespace ryx
