#pragma once

#include "client/workbench/commands/command_context.h"

namespace ryx {

// Show Differences, Show Merge and Resolve Status.
class CompareCommands {
public:
    explicit CompareCommands(const CommandContext& context) : context_(context), session_(context.session) {}

    void OnShowDifferences();
    void OnShowMerge();
    void OnResolveStatus();

    // Compares the latest version with the working file or, with no name, the project with its working folder.
    void ShowDifferences(const QString& project, const QString& name);
    // `right` is kNoVersion for the working file.
    void CompareVersions(const QString& project, const QString& name, int left, int right);
    void ShowMergeForFile(const WorkingFile& file);

private:
    void ShowDifferencesForFile(const WorkingFile& file);
    void ShowDifferencesForProject(const QString& project);
    void FetchToTempFolder(const std::shared_ptr<DiffJob>& job, DiffJob::Side side, const WorkingFile& file,
                           int version = 0);

    const CommandContext& context_;
    Session& session_;
};

}  // namespace ryx
