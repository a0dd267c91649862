#pragma once

#include <QString>

namespace platform {

// The folder of the running program or, inside the provider, of the loaded library, with links resolved.
QString ProgramFolder();

QString ConfigFolder();
QString DataFolder();

// Creates the folder and its missing parents. True when it exists afterwards.
[[nodiscard]] bool CreateFolderPath(const QString& folder);

}  // namespace platform
