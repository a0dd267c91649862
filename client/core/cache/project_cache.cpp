#include "client/core/cache/project_cache.h"

#include "client/core/cache/cache_format.h"
#include "client/core/cache/cache_paths.h"

namespace ryx {

ProjectCache::ProjectCache(QString server, QString database, ProjectTree& tree, UserInterface& ui)
    : server_(std::move(server)), database_(std::move(database)), tree_(tree), ui_(ui) {}

bool ProjectCache::LoadProjectCache() {
    if (!path_) Open();
    const auto file = platform::StatFile(*path_);
    if (file == lastSeen_) return false;

    lastSeen_ = file;
    const auto selection = ReadCache(platform::ReadFile(*path_).value_or(QByteArray()), tree_);
    savedRevision_ = selection ? std::optional(tree_.Revision()) : std::nullopt;
    if (selection && selection_.isEmpty()) selection_ = *selection;
    return selection.has_value();
}

void ProjectCache::SaveProjectCache() {
    if (path_.value_or(QString()).isEmpty() || readOnly_ || !tree_.Root() || savedRevision_ == tree_.Revision()) return;

    // The file system's own clock ticks too slowly to tell two quick saves apart.
    if (!platform::ReplaceFile(*path_, FormatCache(tree_, selection_),
                               {.modified = std::chrono::system_clock::now()})) {
        ui_.ReportFailure("Unable to create file: " + *path_);
        return;
    }
    savedRevision_ = tree_.Revision();
    lastSeen_ = platform::StatFile(*path_);
}

void ProjectCache::Select(const QString& project, bool save) {
    selection_ = project;
    if (save) savedRevision_.reset();
}

void ProjectCache::Open() {
    // A message runs an event loop, in which another load finds this one under way and does nothing.
    path_.emplace();
    const QString path = GetCacheFilePath(server_, database_, ui_);
    if (path.isEmpty()) return;

    if (!platform::StatFile(path) && !platform::ReplaceFile(path, {})) {
        return ui_.ShowMessage("Unable to create file: " + path, Severity::Plain);
    }
    const auto file = platform::StatReadableFile(path);
    if (!file) return ui_.ShowMessage("Unable to open file: " + path, Severity::Plain);

    readOnly_ = file->readOnly;
    if (readOnly_) {
        ui_.ShowMessage("Opening file " + path +
                            " in read-only mode.\nStatus information will not be persisted during this session",
                        Severity::Information);
    }
    path_ = path;
}

}  // namespace ryx
