#pragma once

#include <QString>

#include "client/core/user_interface.h"

namespace ryx {

QString GetCacheRootFolder();
// Creates the folder that it lies in.
QString GetCacheLockPath();

// A dotted numeric address as twelve digits; any other text as it is.
QString NormalizeHostAddress(const QString& host);

// The file that holds one database's tree. Makes its folders and its entry in the server's index, and takes over what
// earlier versions left beside the program. Empty, after a message, when it cannot. Call it under the cache lock.
QString GetCacheFilePath(const QString& server, const QString& database, UserInterface& ui);

}  // namespace ryx
