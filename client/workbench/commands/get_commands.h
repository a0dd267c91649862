#pragma once

#include "client/workbench/commands/command_context.h"

namespace ryx {

struct FileGet {
    int version = 0;  // 0 for the latest.
    bool writable = false;
    bool force = false;
};

struct FileCheckOut {
    bool forEditing = false;
    bool dontGetLocalCopy = false;  // Heeded only when there is one.
    // A fetch may still follow it.
    std::function<void()> onCheckedOut;
};

// Get Latest Version and Check Out.
class GetCommands {
public:
    explicit GetCommands(const CommandContext& context) : context_(context), session_(context.session) {}

    void OnGetLatestVersion();
    void OnCheckOut();

    // These two ask for a missing working folder. False when the user cancels, which ends the caller's loop.
    bool GetSelectedFiles(const QString& project, const QString& name, const FileGet& get, const SharedPolicy& policy);
    bool CheckOutFile(const QString& project, const QString& name, const FileCheckOut& checkOut,
                      const SharedPolicy& policy);
    // The project must have a working folder.
    void GetProjectByLabel(const QString& project, const QString& label, bool recursive);

private:
    void StartProjectFetch(const QString& project, QLatin1String step, bool recursive, const SharedPolicy& policy);
    void FetchListedFiles(const QString& project, QLatin1String step, const SharedPolicy& policy);

    const CommandContext& context_;
    Session& session_;
};

// Asks for a file for the working folder. `choice` is what was decided for its modified copy, if it has one.
void FetchFile(Session& session, const WorkingFile& file, requests::GetFileOptions options, const SharedPolicy& policy,
               std::optional<ModifiedFileChoice> choice);

}  // namespace ryx
