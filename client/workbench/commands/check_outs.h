#pragma once

#include "client/workbench/commands/cookie_operation.h"

// What the two commands that end a check-out have in common.
namespace ryx {

// Whether this user holds the file. One that is held in another project needs the user's word to go on with `verb`.
bool ConfirmCheckOut(const CommandContext& context, const WorkingFile& file, const QString& verb);

// The cache does not say who holds a file, so these two first ask for a file list that is not loaded.
void ForEachListedFile(Session& session, const QString& project, const QStringList& names,
                       const std::function<bool(const WorkingFile&)>& step);
// The lists of subprojects are always asked for.
void ForEachFileOfProjects(Session& session, const QString& project, CookieOperation operation,
                           const std::function<bool(const WorkingFile&)>& step);

}  // namespace ryx
