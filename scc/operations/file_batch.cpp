#include "scc/operations/file_batch.h"

#include <algorithm>

#include <QDir>

namespace scc {

FileBatch::FileBatch(CSccSession& session, const CSccContext& context, QStringList paths, Paths kind)
    : session_(session), context_(context), paths_(std::move(paths)), kind_(kind), policy_(session.App().settings) {}

Outcome FileBatch::Run(const QString& progressText, const std::vector<Step>& steps) {
    return session_.WithReconnect([&] {
        const IdeUser::Popup popup = session_.User().ShowProgress(progressText);
        const ryx::BusyShare busy = session_.BeginCacheAccess();
        return Resume(steps);
    });
}

Outcome FileBatch::RequireProject(const FileTask& task) {
    const Answer list = session_.EnsureFileList(task.file.project);
    if (list.FoundNothing()) session_.User().ReportFailure("Project does not exist: " + task.file.project);
    return list.outcome;
}

Outcome FileBatch::AskAboutModifiedCopy(FileTask& task) {
    const ryx::FetchDecision decision =
        ryx::AskModifiedFileAction(session_.Files(), task.file, policy_, task.file.DatabasePath());
    task.choice = decision.choice;
    return decision.action == ryx::FetchDecision::Action::Cancel ? Outcome::Cancelled : Outcome::Done;
}

Outcome FileBatch::Fetch(const FileTask& task, int version) {
    if (task.choice == ryx::ModifiedFileChoice::MergeLater) return Outcome::Done;
    return ReplyHandler(session_, policy_, task).Fetch(version);
}

Answer FileBatch::Send(const FileTask& task, const ryx::CProtocolMessage& request) {
    return ReplyHandler(session_, policy_, task).Run(request);
}

Outcome FileBatch::ReportUnmapped(const QString& path) {
    session_.User().ReportFailure(
        QString("File %1 could not be mapped to the SourceSafe project %2").arg(path, context_.project));
    return Outcome::Failed;
}

Outcome FileBatch::Resume(const std::vector<Step>& steps) {
    while (task_.index < paths_.size()) {
        const Outcome outcome = RunSteps(steps);
        if (outcome == Outcome::Lost) return outcome;
        // The IDE must hear of a file that failed, even when the user cancelled afterwards.
        if (outcome == Outcome::Cancelled) return worst_ == Outcome::Failed ? worst_ : outcome;
        worst_ = std::max(worst_, outcome);
        task_ = {.index = task_.index + 1};
        step_ = 0;
    }
    return worst_;
}

Outcome FileBatch::RunSteps(const std::vector<Step>& steps) {
    if (step_ == 0) {
        const std::optional<ryx::WorkingFile> file = Map(paths_[task_.index]);
        if (!file) return ReportUnmapped(paths_[task_.index]);
        task_.file = *file;
        // The IDE's spelling of a file is the one its copy has from now on.
        if (!session_.Files().ClaimCopy(task_.file)) return Outcome::Failed;
    }
    for (; step_ < steps.size(); ++step_) {
        const Outcome outcome = steps[step_](task_);
        task_.interrupted = outcome == Outcome::Lost;
        if (outcome != Outcome::Done) return outcome;
    }
    return Outcome::Done;
}

std::optional<ryx::WorkingFile> FileBatch::Map(const QString& path) const {
    if (kind_ == Paths::Files) return context_.MapFile(path);
    const ryx::WorkingFile folder{.project = context_.MapLocalToProject(path), .folder = QDir::cleanPath(path)};
    return folder.project.isEmpty() ? std::nullopt : std::optional(folder);
}

}  // namespace scc
