#pragma once

#include <QString>

namespace platform {

// The folder of the running program or, inside the provider, of the loaded library, with links resolved.
QString ProgramFolder();

QString ConfigFolder();
QString DataFolder();

// Creates the folder and its missing parents. True when it exists afterwards.
[[nodiscard]] bool CreateFolderPath(const QString& folder);

// The folder at `relative` below `base`. Where a folder on the way does not exist but one differs from it only in
// letter case, that one stands in its place, so that a name spelt otherwise makes no second folder beside it.
QString FindFolderAsSpelt(const QString& base, const QString& relative);

// The absolute folder with its symbolic links resolved, so that two spellings of one folder give one path. The part
// that does not exist yet is kept as it is, below its nearest existing parent, resolved.
QString ResolveFolder(const QString& folder);

}  // namespace platform
