#pragma once

#include "platform/temp_folder.h"

namespace ryx {

// Where a temporary folder keeps one version of a file.
inline QString VersionFilePath(const platform::TempFolder& folder, int version, const QString& name) {
    return folder.PathOf("Version_" + QString::number(version) + '_' + name);
}

}  // namespace ryx
