#pragma once

#include "client/workbench/commands/command_context.h"

namespace ryx {

// The commands that change where files and projects stand in the database, and how they are marked.
class StructureCommands {
public:
    explicit StructureCommands(const CommandContext& context) : context_(context), session_(context.session) {}

    void OnDelete();
    void OnRename();
    void OnMove();
    void OnLabel();
    void OnShare();
    void OnBranch();
    void OnWebDeploy();
    void OnCloakProject();

private:
    // One request for the selected project, with an empty file name, or one for each selected file.
    void SendForEach(const Selection& selection, CacheUse cache,
                     const std::function<CProtocolMessage(const QString& file)>& request);
    // Tells the user when another project below the parent has the name that the project is to take.
    bool IsTaken(const QString& parent, const QString& name, const QString& project);
    // Passes over a file that is not shared.
    bool BranchFile(const WorkingFile& file, const QString& comment);

    const CommandContext& context_;
    Session& session_;
};

}  // namespace ryx
