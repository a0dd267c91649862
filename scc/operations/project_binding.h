#pragma once

#include <QString>

#include "scc/host/arguments.h"
#include "scc/session/scc_session.h"

namespace scc {

// Ties an IDE's project to one in the database. Of what the user chooses, nothing is written to the IDE's buffers
// unless all of it fits.
class ProjectBinding {
public:
    ProjectBinding(CSccSession& session, CSccContext& context, TextBuffer user, TextBuffer project)
        : session_(session), context_(context), user_(user), project_(project) {}

    // With the flags of SccOpenProject. Once open, the project's messages go to `textOut`.
    SCCRTN OpenProject(const QString& folder, const QString& auxPath, int32_t flags, SccTextOutProc textOut);
    // Lets the user choose. `isNew` comes in as whether a project may be named, and goes out as whether it is new.
    SCCRTN GetProjPath(TextBuffer folder, TextBuffer auxPath, bool mayChangeFolder, bool& isNew);

private:
    SCCRTN Connect(const QString& auxPath);
    SCCRTN FindOrCreate(const PathMapping& mapping, bool createIfNew);
    SCCRTN Browse(PathMapping& choice, bool mayChangeFolder, bool mayNameProject);
    bool EnsureFolder(const QString& folder);
    bool Fits(const TextBuffer& buffer, const QString& text);
    QString UserName() const;
    SCCRTN Abandon(SCCRTN result);

    CSccSession& session_;
    CSccContext& context_;
    TextBuffer user_;
    TextBuffer project_;
};

}  // namespace scc
