#pragma once

#include <QString>

#include "client/core/files/workspace.h"

// MSSCCPRJ.SCC, from which an IDE learns the server and the project that its own project files belong to.
namespace scc {

bool IsIdeProjectFile(const QString& path);

// Gives the file a section in its folder's MSSCCPRJ.SCC, unless it has one. False when that cannot be done.
bool AddProjectEntry(const ryx::WorkingFile& file, const QString& auxPath);

}  // namespace scc
