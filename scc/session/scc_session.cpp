#include "scc/session/scc_session.h"

#include <utility>

#include "client/core/files/lists.h"
#include "client/core/model/database_path.h"
#include "client/core/protocol/requests.h"
#include "client/core/settings/setting_table.h"
#include "scc/host/gate.h"

namespace scc {
namespace {

namespace requests = ryx::requests;

void ForgetFileLists(ryx::CProjectRecord& project) {
    project.fileListLoaded = false;
    for (const auto& child : project.Children()) ForgetFileLists(*child);
}

}  // namespace

CSccSession::CSccSession(ryx::CRyxApp& app, std::function<void()> wake)
    : app_(app),
      user_(app),
      connection_(app, user_),
      workspace_(app, tree_, user_),
      bracket_(tree_, user_),
      programs_(workspace_, bracket_, std::move(wake)) {
    // Whoever saved the cache may have checked files in or out, which the cache does not tell.
    QObject::connect(&tree_, &ryx::ProjectTree::reloaded, [this] { ForgetFileLists(*tree_.Root()); });
}

SCCRTN CSccSession::Connect() {
    if (!connection_.IsConnected()) {
        const SCCRTN result = connection_.Connect();
        // What the user chose and the server that was remembered reach the client at once, and survive a host that
        // never unloads the library.
        app_.SaveSettings();
        if (result != SCC_OK) return result;
        workspace_.userName = connection_.Credentials().userName;
        if (std::exchange(treeOrigin_, connection_.AuxPath()) != connection_.AuxPath()) {
            tree_.DeleteAllItems();
            bracket_.OpenCache(connection_.Server().host, connection_.Credentials().database.alias);
        }
        RestartTimers();
    }
    return tree_.Root() ? SCC_OK : ResultOf(OpenProjectTree(false));
}

bool CSccSession::RequireConnection() {
    if (!connection_.IsConnected()) user_.ReportFailure("Disconnected from server");
    return connection_.IsConnected();
}

Outcome CSccSession::WithReconnect(const std::function<Outcome()>& attempt) {
    for (;;) {
        const Outcome outcome = RequireConnection() ? attempt() : Outcome::Lost;
        if (outcome != Outcome::Lost || !ReconnectPrompt()) return outcome;
    }
}

void CSccSession::AddOpenProject(const CSccContext& context, SccTextOutProc textOut) {
    Unlist(context);
    openProjects_.push_back({&context, textOut});
    RestoreTextOut();
}

void CSccSession::CloseProject(const CSccContext& context) {
    Unlist(context);
    RestoreTextOut();
    DisconnectIfUnused();
}

void CSccSession::Unlist(const CSccContext& context) {
    std::erase_if(openProjects_, [&](const OpenProject& open) { return open.context == &context; });
}

void CSccSession::RestoreTextOut() {
    // The host may free the callback of a project once it is closed.
    user_.SetTextOut(openProjects_.empty() ? nullptr : openProjects_.back().textOut);
}

void CSccSession::DisconnectIfUnused() {
    if (!openProjects_.empty()) return;
    connection_.Disconnect();
    RestartTimers();
    bracket_.CloseCache();
    tree_.DeleteAllItems();
    treeOrigin_.clear();
}

Outcome CSccSession::OpenProjectTree(bool refresh) {
    const ryx::BusyShare busy = BeginCacheAccess();
    if (!connection_.IsConnected()) return Outcome::Lost;
    if (tree_.Root() && !refresh) return Outcome::Done;

    const QString text = "Downloading project tree - this may be a lengthy process - please wait...";
    const IdeUser::Popup popup = user_.ShowProgress(text);
    user_.AddStatusLine(text);
    const ryx::CProtocolMessage request =
        requests::GetProjectTree(ryx::kRootPath, refresh ? ryx::cookie::kUpdateProject : ryx::cookie::kNewProject);
    const Answer answer = connection_.Exchange(request);
    if (!answer.Succeeded()) return answer.outcome;
    return ryx::ApplyProjectList(workspace_, answer.reply, request) ? Outcome::Done : Outcome::Failed;
}

Answer CSccSession::RefreshFileList(const QString& project) {
    if (!connection_.IsConnected()) return {Outcome::Lost};
    const IdeUser::Popup popup = user_.ShowProgress("Retrieving file list ");
    user_.AddStatusLine("Retrieving File List: " + project);

    // Without the counts of sharing, a list would clear what the client's cache knows of shared files.
    const ryx::CProtocolMessage request = requests::GetFileList(
        project, {.shareInfo = app_.capabilities.vss6Build, .pins = app_.settings.Get(ryx::kDisplayPinStatus)});
    Answer answer = connection_.Exchange(request);
    if (answer.Succeeded()) tree_.InsertProjectPath(project);
    // A forbidden project counts as empty, or every status query would show the refusal again.
    if (answer.Succeeded() || answer.reply.code == ryx::Code::PermissionDenied) {
        ryx::ApplyFileList(workspace_, answer.reply, request, {});
    }
    return answer;
}

Answer CSccSession::EnsureFileList(const QString& project) {
    const ryx::CProjectRecord* record = tree_.FindProjectItem(project);
    return record && record->fileListLoaded ? Answer{Outcome::Done} : RefreshFileList(project);
}

Outcome CSccSession::CreateProject(const QString& project) {
    if (const QString parent = ryx::SplitAtLastSeparator(project).parent; !tree_.FindProjectItem(parent)) {
        const Answer list = RefreshFileList(parent);
        const Outcome outcome = list.FoundNothing() && parent != project ? CreateProject(parent) : list.outcome;
        if (outcome != Outcome::Done) return outcome;
    }
    const Outcome outcome = connection_.Exchange(requests::CreateProject(project)).outcome;
    if (outcome == Outcome::Done) tree_.InsertProjectPath(project);
    return outcome;
}

void CSccSession::RestartTimers() {
    const auto restart = [this](std::optional<RepeatingTimer>& timer, const char* name, const ryx::Flag& wanted,
                                const ryx::Number& period, void (CSccSession::*onTick)()) {
        timer.reset();
        const int minutes = app_.settings.Get(period);
        if (connection_.IsConnected() && app_.settings.Get(wanted) && minutes > 0) {
            timer.emplace(name, std::chrono::minutes(minutes), std::bind_front(onTick, this));
        }
    };
    restart(refreshTimer_, "ryxRefreshTimer", ryx::kUpdateFileList, ryx::kUpdateMinutes,
            &CSccSession::RefreshOpenProjects);
    restart(keepAliveTimer_, "ryxKeepAliveTimer", ryx::kSendKeepAlive, ryx::kKeepAliveMinutes,
            &CSccSession::SendKeepAlive);
}

bool CSccSession::ReconnectPrompt() {
    bool again = false;
    // The IDE goes on calling meanwhile, from its other threads and from this one.
    gate::Unlocked([&] { again = user_.Ask("Do you want to reconnect to the server?"); });
    return again && Connect() == SCC_OK;
}

void CSccSession::RefreshOpenProjects() {
    const auto busy = TryCacheAccess();
    for (const OpenProject& open : openProjects_) RefreshFileList(open.context->project);
}

void CSccSession::SendKeepAlive() {
    connection_.ExchangeQuietly(requests::KeepAlive());
}

}  // namespace scc
