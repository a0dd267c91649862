#include "client/core/session/session.h"

#include <algorithm>

#include "client/core/files/lists.h"
#include "client/core/protocol/request_writer.h"
#include "client/core/session/reply_dispatcher.h"
#include "client/core/session/server_socket.h"

namespace ryx {

Session::Session(CRyxApp& app, SessionUser& user)
    : app_(app),
      user_(user),
      workspace_(app, tree_, user),
      bracket_(tree_, user, [this](bool busy) { OnBusyChanged(busy); }),
      idle_(bracket_),
      programs_(workspace_, bracket_,
                [this] {
                    QMetaObject::invokeMethod(
                        this, [this] { programs_.Deliver(); }, Qt::QueuedConnection);
                }),
      meter_(user) {}

Session::~Session() {
    blockSignals(true);
    Disconnect();
}

WorkingFile Session::Locate(const QString& project, const QString& name) const {
    const CFileRecord* record = tree_.FindFile(project, name);
    return {project, record ? record->name : name, tree_.GetProjectWorkingFolder(project)};
}

void Session::ConnectToServer(const Endpoint& server, const ConnectOptions& options) {
    Disconnect();
    bracket_.CloseCache();
    tree_.DeleteAllItems();
    server_ = server;
    options_ = options;
    OpenConnection();
}

void Session::StopOperation() {
    Disconnect();
    reconnecting_ = true;
    OpenConnection();
}

void Session::Disconnect(const QString& message) {
    const bool wasConnected = std::exchange(connected_, false);
    reconnecting_ = refusalPending_ = false;
    idle_.Clear();
    if (const auto socket = std::exchange(socket_, nullptr)) socket->Close();
    connecting_.EndBusy();
    if (!message.isEmpty()) ForgetLogin();

    if (wasConnected) emit connectedChanged(false);
    if (!message.isEmpty()) user_.ShowMessage(message, Severity::Error);
}

void Session::NotePasswordChanged(const QString& password) {
    login_.password = password;
    app_.servers.Remember(
        {server_.host, QString::number(server_.port), login_.userName, login_.database.name, password});
}

bool Session::Send(CProtocolMessage request, RequestContext context, bool isRetry) {
    if (!connected_) return false;
    if (const QString reason = WhyUnsendable(request); !reason.isEmpty()) {
        RefuseRequest(reason);
        return false;
    }

    // Waiting for the cache runs an event loop, in which the connection may end.
    BusyShare busy = BeginBusy(context.cache);
    if (!connected_) return false;
    lastRequest_ = request.code;
    socket_->SendRequest({std::move(request), std::move(context), std::move(busy), isRetry});
    return true;
}

void Session::SendKeepAlive() {
    if (!connected_) return;
    socket_->SendRequest({requests::KeepAlive()});
    user_.AddStatusLine("Sending keep-alive signal to server");
}

void Session::RequestFileList(const QString& project, bool checksumsAllowed, RequestContext context) {
    if (!connected_) return;
    const BusyShare busy = BeginBusy();
    const CProjectRecord* record = tree_.FindProjectItem(project);
    requests::FileListOptions options = requests::ClientFileListOptions(app_);
    options.checksums = checksumsAllowed && app_.settings.Get(kUseChecksums) && record && NeedsChecksums(*record);
    if (Send(requests::GetFileList(project, options), std::move(context))) {
        user_.AddStatusLine("Updating file list: " + project);
    }
}

void Session::RequestProjectTree(const QString& project) {
    Send(requests::GetProjectTree(project, cookie::kUpdateProject));
}

void Session::NoteSelectedProject(const QString& project, bool save) {
    const std::optional<BusyShare> busy = save ? TryBeginBusy() : std::nullopt;
    if (ProjectCache* cache = bracket_.Cache()) cache->Select(project, save);
}

void Session::OpenConnection() {
    programs_.DeleteViewerTempFiles();
    const std::optional<Endpoint> proxy = ConfiguredProxy(app_.settings);
    user_.AddStatusLine("Connecting to " + server_.Text() + (proxy ? " via HTTP Proxy " + proxy->Text() : "") + "...");
    if (!server_.IsValid() || (proxy && !proxy->IsValid())) return Disconnect("Unable to connect to " + server_.Text());

    connecting_ = BeginBusy(CacheUse::Untouched);
    app_.servers.RememberPort(server_.host, server_.port);
    socket_ = CServerSocket::Create(app_, user_, meter_,
                                    {.onReply = std::bind_front(&Session::DispatchReply, this),
                                     .onFailure = std::bind_front(&Session::Disconnect, this)});
    socket_->ExpectReplyWithin(options_.patience);
    socket_->Connect(server_, proxy);
}

void Session::DispatchReply(const CProtocolMessage& reply, const CPendingRequestList::Match& match) {
    // These open the connection or refuse it, whatever request they claim to answer.
    if (reply.code == Code::SecurePort) return Disconnect("This client cannot connect to a secure port");
    if (reply.code == Code::Greeting && !connected_) return OnGreeting(reply);
    if (match.pending) return ReplyDispatcher(*this, reply, *match.pending).DispatchReply(match.done);
    if (reply.code == Code::Greeting) return;

    // Before the login nothing else will come, and there would be no way out of the busy state.
    const QString complaint = "Response for no message sent!";
    connected_ ? user_.ShowMessage(complaint, Severity::Plain) : Disconnect(complaint);
}

void Session::OnGreeting(const CProtocolMessage& greeting) {
    if (!ApplyGreeting(greeting, app_.capabilities)) return Disconnect(kInvalidServerProtocol);

    const std::shared_ptr<CServerSocket> socket = socket_;
    const bool chosen = reconnecting_ || ChooseCredentials(greeting);
    if (socket != socket_) return;
    const auto giveUp = [this] {
        Disconnect();
        ForgetLogin();
    };
    if (!chosen) return giveUp();

    const CProtocolMessage request = requests::Login(login_.database.name, login_.userName, login_.password);
    if (const QString reason = WhyUnsendable(request); !reason.isEmpty()) return Disconnect(reason);
    socket->SendRequest({request,
                         {.onSuccess = std::bind_front(&Session::OnLoggedIn, this),
                          .onFailure = [giveUp](const CProtocolMessage&) { giveUp(); }}});
    socket->ExpectReplyWithin(options_.patience);
    user_.AddStatusLine("Logging in...");
}

bool Session::ChooseCredentials(const CProtocolMessage& greeting) {
    LoginQuestion question{server_.Text(), ParseDatabases(greeting)};
    Credentials& preset = question.preset;
    preset.rememberPassword = app_.settings.Get(kRememberPassword);
    if (const ServerProfile* profile = app_.servers.Find(server_.host)) {
        preset.userName = profile->userName;
        preset.password = profile->password;
        const auto listed = std::ranges::find(question.databases, profile->database, &DatabaseEntry::name);
        preset.database =
            listed != question.databases.end() ? *listed : DatabaseEntry{profile->database, profile->database};
    }

    const bool automatic = !options_.askLogin && app_.settings.Get(kAutoConnect) && preset.rememberPassword;
    const std::optional<Credentials> chosen = automatic ? preset : user_.AskLogin(question);
    if (!chosen) return false;
    login_ = *chosen;
    app_.settings.Set(kRememberPassword, login_.rememberPassword);
    return true;
}

void Session::OnLoggedIn(const CProtocolMessage& reply) {
    const BusyShare busy = std::move(connecting_);
    const bool again = std::exchange(reconnecting_, false);
    ApplyLoginReply(reply, app_.capabilities);
    workspace_.userName = login_.userName;
    connected_ = true;
    user_.AddStatusLine(again ? "Re-connect to server successful." : "Login successful");
    emit connectedChanged(true);

    if (!again) {
        NotePasswordChanged(login_.password);
        bracket_.OpenCache(server_.host, login_.database.alias);
        emit loggedIn();
    }
    if (!again || !tree_.Root()) return OpenProjectTree();

    // A file list that was stopped is not asked for again.
    const QString selected = bracket_.Cache()->Selection();
    if (lastRequest_ != Code::GetFileList && tree_.FindProjectItem(selected)) RequestFileList(selected);
}

void Session::OpenProjectTree() {
    const BusyShare busy = BeginBusy();
    if (!connected_) return;
    if (tree_.Root()) return emit treeReady(QString(bracket_.Cache()->Selection()));

    Send(requests::GetProjectTree(kRootPath, cookie::kNewProject),
         {.onSuccess = [this](const CProtocolMessage&) { emit treeReady(kRootPath); }});
    user_.AddStatusLine("Downloading project tree - this may be a lengthy process - please wait...");
}

void Session::ForgetLogin() {
    server_ = {};
    login_ = {};
}

// An operation may have many such requests. Each gets its line, and the first a message as well.
void Session::RefuseRequest(const QString& reason) {
    user_.ReportFailure(reason);
    if (std::exchange(refusalPending_, true)) return;
    WhenIdle([this, reason] {
        refusalPending_ = false;
        user_.ShowMessage(reason, Severity::Error);
    });
}

void Session::OnBusyChanged(bool busy) {
    if (!busy) {
        meter_.SetProgress(std::nullopt);
        if (auto files = workspace_.EndOperation(); !files.empty()) {
            WhenIdle([this, files = std::move(files)] { ReportUnmergedFiles(files); });
        }
        idle_.Wake();
    }
    emit busyChanged(busy);
}

void Session::ReportUnmergedFiles(const std::vector<FoundFile>& files) {
    if (files.size() == 1) {
        user_.ShowMessage(files.front().path + " could not be automatically merged.", Severity::Plain);
    } else if (user_.Ask(
                   QString("%1 files could not be automatically merged.  Would you like to see a list of those files?")
                       .arg(files.size()))) {
        emit unmergedFilesRequested(files);
    }
}

}  // namespace ryx
