#pragma once

#include "client/workbench/commands/command_context.h"

namespace ryx {

// An operation that asks for the file list of each of its projects, and goes on from there.
struct CookieOperation {
    QString cookie;
    bool recursive = false;
    // Null for an operation that fetches nothing. Its Cancel ends the operation.
    SharedPolicy policy;
    // Called once the project's records are current.
    std::function<void(const QString& project)> onFileList;
};

// For the project that the user chose, cloaked or not, and then for its subprojects.
void StartCookieOperation(Session& session, const QString& project, const CookieOperation& operation);
// Passes over a cloaked project and all below it. A get or check-out into a folder without files asks for the whole
// project in place of its list.
void ContinueCookieOperation(Session& session, const QString& project, const CookieOperation& operation);
// Does nothing unless the operation is recursive.
void ContinueInSubprojects(Session& session, const QString& project, const CookieOperation& operation);

// Calls `step` for each file until it returns false or the connection ends. A step may run a dialog.
void ForEachFile(Session& session, const QString& project, const QStringList& names,
                 const std::function<bool(const WorkingFile&)>& step);
// The same for all the files of the project.
void ForEachFile(Session& session, const QString& project, const std::function<bool(const WorkingFile&)>& step);

}  // namespace ryx
