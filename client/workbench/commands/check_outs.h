#pragma once

#include "client/workbench/commands/cookie_operation.h"

// What the two commands that end a check-out have in common.
namespace ryx {

// Whether this user holds the file. One that is held in another project needs the user's word to go on with `verb`.
bool ConfirmCheckOut(const CommandContext& context, const WorkingFile& file, const QString& verb);

// Runs `step` on the files of the project as they are known, and on those of its subprojects as their lists arrive.
void ForEachFileOfProjects(Session& session, const QString& project, CookieOperation operation,
                           const std::function<bool(const WorkingFile&)>& step);

}  // namespace ryx
