#pragma once

#include <chrono>
#include <memory>

#include <QObject>

#include "client/core/jobs/external_programs.h"
#include "client/core/protocol/proxy_tunnel.h"
#include "client/core/protocol/requests.h"
#include "client/core/session/idle_queue.h"
#include "client/core/session/pending_requests.h"
#include "client/core/session/session_user.h"
#include "client/core/session/transfer_progress.h"

namespace ryx {

class CServerSocket;

struct ConnectOptions {
    // Show the Login dialog even when the settings would log in by themselves.
    bool askLogin = true;
    // How long the server may take to greet, and to answer the login.
    std::chrono::milliseconds patience = std::chrono::seconds(30);
};

// The client's life with one server: the connection and its login, the project tree and its cache, and the requests
// under way.
class Session : public QObject {
    Q_OBJECT

public:
    // `user` must outlive the session.
    Session(CRyxApp& app, SessionUser& user);
    ~Session() override;

    CRyxApp& App() const { return app_; }
    SessionUser& User() const { return user_; }
    ProjectTree& Tree() { return tree_; }
    Workspace& Files() { return workspace_; }
    ExternalPrograms& Programs() { return programs_; }
    // A file of the tree, with its project's working folder.
    WorkingFile Locate(const QString& project, const QString& name) const;

    // Empties the tree, connects and logs in.
    void ConnectToServer(const Endpoint& server, const ConnectOptions& options = {});
    // Drops whatever is under way and logs in again as before. The tree stays.
    void StopOperation();
    // With a message, shows it and forgets the login.
    void Disconnect(const QString& message = {});

    bool IsConnected() const { return connected_; }
    // The host is empty when there is none.
    const Endpoint& Server() const { return server_; }
    const Credentials& Login() const { return login_; }
    void NotePasswordChanged(const QString& password);

    // A command takes a share before it decides anything from the records, because taking one may reload them.
    BusyShare BeginBusy(CacheUse use = CacheUse::Load) { return bracket_.BeginBusy(use); }
    // Nothing while another program holds the cache: for what the user did not ask for.
    std::optional<BusyShare> TryBeginBusy() { return bracket_.TryBeginBusy(); }
    bool IsBusy() const { return bracket_.IsBusy(); }
    // Not busy, and nothing waits for that.
    bool IsSettled() const { return !IsBusy() && idle_.IsEmpty(); }
    // Runs the task once no request is left, even when none was sent. Dropped when the connection ends first.
    void WhenIdle(std::function<void()> task) { idle_.Add(std::move(task)); }

    // The request holds a share of the busy bracket until its last reply has been handled. False when it was not
    // sent: there is no connection, or the wire cannot carry it, which the user is told.
    bool Send(CProtocolMessage request, RequestContext context = {}, bool isRetry = false);
    void SendKeepAlive();
    void RequestFileList(const QString& project, bool checksumsAllowed = true, RequestContext context = {});
    void RequestProjectTree(const QString& project);

    // The selected project is remembered in the cache. `save` writes it now, unless another program holds the cache.
    void NoteSelectedProject(const QString& project, bool save = false);

signals:
    void busyChanged(bool busy);
    void connectedChanged(bool connected);
    // After a new login, and not after a stopped operation.
    void loggedIn();
    // The tree has been loaded or downloaded after a login. The project may no longer exist.
    void treeReady(const QString& projectToSelect);
    // The user wants to see the files that an operation could not merge.
    void unmergedFilesRequested(const std::vector<ryx::FoundFile>& files);

private:
    void OpenConnection();
    void DispatchReply(const CProtocolMessage& reply, const CPendingRequestList::Match& match);
    void OnGreeting(const CProtocolMessage& greeting);
    bool ChooseCredentials(const CProtocolMessage& greeting);
    void OnLoggedIn(const CProtocolMessage& reply);
    void OpenProjectTree();
    void ForgetLogin();

    void RefuseRequest(const QString& reason);
    void OnBusyChanged(bool busy);
    void ReportUnmergedFiles(const std::vector<FoundFile>& files);

    CRyxApp& app_;
    SessionUser& user_;
    ProjectTree tree_;
    Workspace workspace_;
    BusyBracket bracket_;
    IdleQueue idle_;
    ExternalPrograms programs_;
    ProgressMeter meter_;

    Endpoint server_;
    ConnectOptions options_;
    Credentials login_;
    std::shared_ptr<CServerSocket> socket_;
    BusyShare connecting_;
    bool connected_ = false;
    bool reconnecting_ = false;
    bool refusalPending_ = false;
    Code lastRequest_{};
};

}  // namespace ryx
