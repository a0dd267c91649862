#include "client/core/jobs/merge_job.h"

#include "client/core/files/three_way_merge.h"
#include "client/core/jobs/version_file.h"

namespace ryx {
namespace {

bool Store(UserInterface& ui, const QString& path, const QByteArray& contents, const QString& failure) {
    if (platform::ReplaceFile(path, contents)) return true;
    ui.ReportFailure(failure + path);
    return false;
}

bool MergeIntoWorkingFile(UserInterface& ui, const MergeJob& job) {
    const QString working = job.File().LocalPath();
    const QString output = job.Folder().PathOf("Merged_" + job.File().name);
    const auto before = platform::StatFile(working);
    const MergeResult result = merge_three_files(job.BaselineFile(), working, job.LatestFile(), output);
    if (result != MergeResult::Identical && result != MergeResult::Merged) return false;

    // An edit that was saved while the merge ran is not in its result.
    const auto merged = platform::ReadFile(output);
    if (!merged || platform::StatFile(working) != before) return false;
    if (platform::ReplaceFile(working, *merged, {.sync = true, .force = true, .readOnly = false})) return true;
    ui.ReportFailure("Unable to open file: " + working);
    return false;
}

}  // namespace

std::shared_ptr<MergeJob> MergeJob::Create(Workspace& workspace, const WorkingFile& file, int baselineVersion) {
    QString failed;
    auto folder = platform::TempFolder::Create({}, &failed);
    if (!folder) {
        workspace.ui.ReportFailure("Unable to create directory: " + failed);
        return nullptr;
    }
    auto job = std::make_shared<MergeJob>(file, baselineVersion, std::move(folder));
    workspace.NoteMergeRunning(job);
    return job;
}

MergeJob::MergeJob(WorkingFile file, int baselineVersion, std::unique_ptr<platform::TempFolder> folder)
    : file_(std::move(file)), baselineVersion_(baselineVersion), folder_(std::move(folder)) {}

QString MergeJob::BaselineFile() const {
    return VersionFilePath(*folder_, baselineVersion_, file_.name);
}

QString MergeJob::LatestFile() const {
    return VersionFilePath(*folder_, LatestVersion(), file_.name);
}

CProtocolMessage MergeJob::Request(requests::MergeInput input) const {
    const int version = input == requests::MergeInput::VisualLatest ? 0 : baselineVersion_;
    return requests::GetFile(file_.project, file_.name,
                             {.checkoutProject = false, .version = version, .mergeInput = input});
}

bool MergeJob::StoreBaseline(UserInterface& ui, const FileReply& reply) {
    return hasBaseline_ = Store(ui, BaselineFile(), reply.contents, kCannotCreate);
}

bool MergeJob::StoreLatest(UserInterface& ui, const FileReply& reply, const QString& failure) {
    const int version = reply.version.value_or(kNoVersion);
    if (!Store(ui, VersionFilePath(*folder_, version, file_.name), reply.contents, failure)) return false;
    latestVersion_ = version;
    return true;
}

void CompleteAutomaticMerge(Workspace& workspace, MergeJob& job, const FileReply& baseline) {
    if (job.StoreBaseline(workspace.ui, baseline) && MergeIntoWorkingFile(workspace.ui, job)) {
        RecordMerge(workspace, job);
    } else {
        AbandonAutomaticMerge(workspace, job);
    }
}

void AbandonAutomaticMerge(Workspace& workspace, const MergeJob& job) {
    workspace.NoteNeedsMerge(job.File());
    workspace.ui.ReportFailure("Automatic merge failed for file: " + job.File().LocalPath());
}

void RecordMerge(const Workspace& workspace, const MergeJob& job) {
    // While a merge program ran, the file may have been deleted, or fetched anew by another program on this cache. The
    // result holds what the merge was made against, and no more, whatever that program recorded.
    CFileRecord* record = workspace.LocalRecord(job.File());
    if (!record) return;
    if (record->localVersion != job.BaselineVersion()) {
        workspace.ui.ReportFailure(QString("%1 changed while its merge program was open; the merge counts as made "
                                           "against version %2")
                                       .arg(job.File().LocalPath())
                                       .arg(job.LatestVersion()));
    }

    record->localVersion = job.LatestVersion();
    // No file has this stamp, so the merged file never passes for a clean copy.
    record->localDate = 0;
    workspace.NoteChanged(job.File());
}

}  // namespace ryx
