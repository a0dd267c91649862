#include "client/core/jobs/diff_job.h"

#include "client/core/jobs/version_file.h"

namespace ryx {

std::shared_ptr<DiffJob> DiffJob::Create(const QString& localFile) {
    auto folder = platform::TempFolder::Create();
    return folder ? std::make_shared<DiffJob>(std::move(folder), localFile) : nullptr;
}

DiffJob::DiffJob(std::unique_ptr<platform::TempFolder> folder, const QString& localFile)
    : folder_(std::move(folder)), files_{QString(), localFile} {}

bool DiffJob::Store(UserInterface& ui, Side side, const FileReply& reply) {
    const QString path = VersionFilePath(*folder_, reply.version.value_or(0), reply.name);
    if (!platform::ReplaceFile(path, reply.contents, {.modified = reply.date})) {
        ui.ShowMessage("Unable to open temp file for diff", Severity::Error);
        return false;
    }
    files_[side] = path;
    return true;
}

}  // namespace ryx
