#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QHash>
#include <QStringList>

#include "scc/session/scc_session.h"

namespace scc {

// A file that the IDE should add to its list, or drop from it.
struct ListChange {
    bool add;
    int32_t status;
    QString path;
};

// Answers the IDE's questions about files from the records. It asks the server only for a file list that is not
// loaded, and never waits for the cache or offers to reconnect.
class StatusQueries {
public:
    // Inside another call, whose request may be under way, it only reads.
    StatusQueries(CSccSession& session, const CSccContext& context, bool nested);

    std::vector<int32_t> QueryInfo(const QStringList& paths);
    // Drops the files that are not controlled, and adds all others of their projects.
    std::vector<ListChange> PopulateFromFiles(const QStringList& paths);
    std::vector<ListChange> PopulateFromFolders(const QStringList& folders);

private:
    struct Folder {
        QString project;          // Empty when the folder stands for no known project.
        bool isRecorded = false;  // It is the project's working folder, whose copies the records describe.
    };

    const Folder& FolderFor(const QString& folder);
    QString ProjectOf(const QString& folder) { return FolderFor(folder).project; }
    int32_t StatusOf(const QString& project, const ryx::CFileRecord& record, const QString& path);

    CSccSession& session_;
    const CSccContext& context_;
    bool nested_;
    std::optional<ryx::BusyShare> busy_;
    QHash<QString, Folder> folders_;
};

}  // namespace scc
