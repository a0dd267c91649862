#pragma once

#include "client/workbench/commands/command_context.h"
#include "client/workbench/commands/step_queue.h"

namespace ryx {

// Create Project, Add Files, and files and folders that are dropped on the window.
class AddCommands {
public:
    explicit AddCommands(const CommandContext& context) : context_(context), session_(context.session) {}

    void OnCreateProject();
    void OnAddFiles();
    // Asks once for all files, and once for all folders. False when nothing was added.
    bool AddDropped(const QString& project, const QStringList& localPaths);

private:
    struct Options {
        QString comment;
        bool recursive = false;
        bool checkOut = false;
    };

    // Tells the user when it is.
    bool IsTaken(const QString& parent, const QString& name);
    bool EnsureFolderForCheckOut(const QString& project);
    // These two send their requests in order, from the event loop.
    void AddFile(const QString& localPath, const QString& project, const Options& options);
    void AddFolder(const QString& folder, const QString& parent, const Options& options);
    // Tells the user when it cannot.
    bool CanName(const QString& localPath);

    const CommandContext& context_;
    Session& session_;
    StepQueue steps_{session_};
};

}  // namespace ryx
