#pragma once

#include <optional>

#include "client/core/model/project_tree.h"
#include "client/core/user_interface.h"
#include "platform/files.h"

namespace ryx {

// Keeps the tree of one database in step with its file, which other programs write too. Load and save only under the
// cache lock.
class ProjectCache {
public:
    ProjectCache(QString server, QString database, ProjectTree& tree, UserInterface& ui);

    // Reads the file when it is not the one last read or written here. True when that changed the tree.
    bool LoadProjectCache();
    // Writes the file when the tree or the selection has changed. Never runs an event loop in the client.
    void SaveProjectCache();

    // The project that the file remembers as selected.
    const QString& Selection() const { return selection_; }
    // A new selection alone is worth a write only when `save` is set.
    void Select(const QString& project, bool save = false);

private:
    void Open();

    QString server_;
    QString database_;
    ProjectTree& tree_;
    UserInterface& ui_;

    std::optional<QString> path_;  // Known after the first load; empty when there is no usable file.
    bool readOnly_ = false;
    std::optional<platform::FileInfo> lastSeen_;
    std::optional<quint64> savedRevision_;
    QString selection_;
};

}  // namespace ryx
