#include "client/workbench/commands/project_comparison.h"

#include <filesystem>

#include <QDir>

#include "client/workbench/commands/cookie_operation.h"
#include "platform/folders.h"

namespace ryx {
namespace {

std::filesystem::path NativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace

void ProjectComparison::Start(Session& session, const QString& project, bool recursive) {
    const auto comparison = std::make_shared<ProjectComparison>(session, project);
    if (!comparison->trees_->remote || !comparison->trees_->local) {
        return session.User().ReportFailure(QObject::tr("Unable to create temp directory for diff"));
    }
    const auto collect = [comparison](const QString& listed) { comparison->CollectProjectDiffFiles(listed); };
    StartCookieOperation(session, project,
                         {.cookie = cookie::kProjectDiff, .recursive = recursive, .onFileList = collect});
    session.WhenIdle([comparison] { comparison->LaunchProjectDiff(); });
}

ProjectComparison::ProjectComparison(Session& session, QString root) : session_(session), root_(std::move(root)) {}

void ProjectComparison::CollectProjectDiffFiles(const QString& project) {
    const CProjectRecord* record = session_.Tree().FindProjectItem(project);
    if (!record) return;
    anyListed_ = true;
    const QString place = "./" + project.mid(root_.size());
    const QString folder = record->GetWorkingFolder();
    QSet<QString> collected;
    for (const QString& name : record->FileNames()) {
        collected << name;
        steps_.Add([=, this] { CollectFile({project, name, folder}, place + '/' + name); });
    }
    MakeFolder(trees_->remote->PathOf(place));
    CopyFolderFiles(folder, place, collected);
}

void ProjectComparison::CollectFile(const WorkingFile& file, const QString& place) {
    const QString local = trees_->local->PathOf(place);
    const QString remote = trees_->remote->PathOf(place);
    // Looking at the file only after copying it ensures that an edit made meanwhile never passes for the database's.
    if (platform::StatFile(file.LocalPath()) && CopyLocalFile(file.LocalPath(), local) &&
        GetLocalCopyState(session_.Files().Record(file), file.folder) == LocalCopyState::Current) {
        CopyLocalFile(local, remote);
        return;
    }

    const auto store = [self = shared_from_this(), remote](const FileReply& reply) {
        if (platform::ReplaceFile(remote, reply.contents, {.readOnly = true, .modified = reply.date})) return;
        self->session_.User().ReportFailure(QObject::tr("Unable to create file: %1").arg(remote));
    };
    const bool modTime = requests::WantsModTime(session_.App().settings);
    session_.Send(requests::GetFile(file.project, file.name, {.checkoutProject = false, .modTime = modTime}),
                  {.onFile = store});
}

// Sub-folders stay out: those of sub-projects come with their own lists, and the rest (build output, say) would show
// as differences and cost a copy of everything in them.
void ProjectComparison::CopyFolderFiles(const QString& folder, const QString& place, const QSet<QString>& except) {
    if (!MakeFolder(trees_->local->PathOf(place)) || folder.isEmpty()) return;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
        if (except.contains(entry.fileName())) continue;
        const QString source = entry.filePath();
        const QString target = trees_->local->PathOf(place + '/' + entry.fileName());
        steps_.Add([=, this] { CopyLocalFile(source, target); });
    }
}

bool ProjectComparison::MakeFolder(const QString& folder) {
    if (platform::CreateFolderPath(folder)) return true;
    session_.User().ReportFailure(QObject::tr("Unable to create directory: %1").arg(folder));
    return false;
}

// The copy is read-only, because an edit saved into it would go with the tree.
bool ProjectComparison::CopyLocalFile(const QString& source, const QString& target) {
    const auto info = platform::StatReadableFile(source);
    std::error_code error;
    if (info && std::filesystem::copy_file(NativePath(source), NativePath(target), error) &&
        platform::SetModifiedTime(target, info->modified) && platform::SetReadOnly(target, true)) {
        return true;
    }
    session_.User().ReportFailure(info ? QObject::tr("Unable to create file: %1").arg(target)
                                       : QObject::tr("Unable to open file: %1").arg(source));
    return false;
}

void ProjectComparison::LaunchProjectDiff() {
    if (!anyListed_) return;
    session_.Programs().LaunchDiff(kProjectDiffProgram, trees_->remote->Path(), trees_->local->Path(), trees_);
}

}  // namespace ryx
