#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/core/cache/busy_bracket.h"
#include "client/core/files/workspace.h"
#include "client/core/jobs/external_programs.h"
#include "client/core/model/project_tree.h"
#include "client/core/protocol/bug_update.h"
#include "client/core/settings/app.h"
#include "scc/host/ide_user.h"
#include "scc/host/repeating_timer.h"
#include "scc/paths/path_mapping.h"
#include "scc/session/connection.h"
#include "scc/session/outcome.h"

namespace scc {

// What the IDE holds for one of its projects.
struct CSccContext : PathMapping {
    // Some may be waiting for the user outside the global lock, and they still work on this context.
    int callsUnderWay = 0;
};

// All that the IDE's projects share: the connection, the project tree with its cache, and the timers.
class CSccSession {
public:
    // `wake` is called on any thread when an external program has left a question.
    CSccSession(ryx::CRyxApp& app, std::function<void()> wake);

    ryx::CRyxApp& App() { return app_; }
    IdeUser& User() { return user_; }
    Connection& Server() { return connection_; }
    ryx::ProjectTree& Tree() { return tree_; }
    ryx::Workspace& Files() { return workspace_; }
    ryx::ExternalPrograms& Programs() { return programs_; }

    // Logs in and loads the project tree, unless that has been done.
    SCCRTN Connect();
    // Tells the user when there is none.
    bool RequireConnection();
    // Makes the attempt again for as long as it loses the connection and the user has it restored.
    Outcome WithReconnect(const std::function<Outcome()>& attempt);

    // Its callback is the one that messages go to, for as long as it is the latest open project. A context that is open
    // already is open once, with this callback in place of its earlier one, which is never called again.
    void AddOpenProject(const CSccContext& context, SccTextOutProc textOut);
    // Disconnects when it was the last one.
    void CloseProject(const CSccContext& context);
    // After a call that handed the user another callback for its own messages.
    void RestoreTextOut();
    void DisconnectIfUnused();

    // An operation holds one share from its first look at a record to its last, but none under a dialog of its own.
    ryx::BusyShare BeginCacheAccess() { return bracket_.BeginBusy(); }
    // For what must not wait for the client: while that holds the cache, the records are used as they are.
    std::optional<ryx::BusyShare> TryCacheAccess() { return bracket_.TryBeginBusy(); }

    // From the cache where that has it, unless `refresh` is set.
    Outcome OpenProjectTree(bool refresh);

    // A project that the server knows enters the tree.
    Answer RefreshFileList(const QString& project);
    Answer EnsureFileList(const QString& project);
    // Makes its missing ancestors too.
    Outcome CreateProject(const QString& project);

    void RestartTimers();

    // What the next check-in is to do to bugs.
    std::optional<ryx::BugUpdate> checkinBugOptions;

private:
    void Unlist(const CSccContext& context);
    bool ReconnectPrompt();
    void RefreshOpenProjects();
    void SendKeepAlive();

    ryx::CRyxApp& app_;
    IdeUser user_;
    Connection connection_;
    ryx::ProjectTree tree_;
    ryx::Workspace workspace_;
    ryx::BusyBracket bracket_;
    ryx::ExternalPrograms programs_;
    QString treeOrigin_;  // The aux path of the database whose tree this is.
    struct OpenProject {
        const CSccContext* context;
        SccTextOutProc textOut;
    };
    std::vector<OpenProject> openProjects_;
    std::optional<RepeatingTimer> refreshTimer_;
    std::optional<RepeatingTimer> keepAliveTimer_;
};

}  // namespace scc
