#pragma once

#include <QString>

#include "tests/support/server/stand_in_server.h"

// Prepares this process's settings and data folders as if a client had already worked with the server's first database.
namespace test {

// With these settings the client and the provider log in without a dialog.
void RememberLogin(StandInServer& server, const QString& user = "ann");

// A cache that holds the server's project tree, with the root's working folder set and no file fetched yet.
[[nodiscard]] bool CacheProjectTree(StandInServer& server, const QString& workingFolder,
                                    const QString& selectedProject = "$/");
// The file of that cache.
QString CacheFilePath();

}  // namespace test
