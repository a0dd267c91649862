#pragma once

#include <QStringList>

#include "client/core/model/project_tree.h"

namespace ryx {

// What a command would act on now, and all else that decides whether it may.
struct Selection {
    bool connected = false;
    bool idle = false;
    bool vss6Build = false;
    bool bugTracking = false;

    bool historyOpen = false;
    bool propertiesOpen = false;
    bool shareOpen = false;
    bool searchResultsOpen = false;

    bool tree = false;  // The tree is the active pane, so commands act on the project.
    QString project;
    QString folder;
    bool folderExists = false;
    bool cloaked = false;
    bool deploy = false;

    QStringList files;           // In row order.
    bool anyMine = false;        // Checked out by this user, into whichever project.
    bool anyToCheckOut = false;  // Neither pinned nor checked out here by this user.
    bool anyShared = false;
    // Of a single file.
    bool localFileOpens = false;
    bool needsMerge = false;

    bool Ready() const { return connected && idle; }
    bool OneFile() const { return files.size() == 1; }

    // Fills in what the records and the disk say of `project` and `files`.
    void Describe(const ProjectTree& projects, const QString& user);
};

}  // namespace ryx
