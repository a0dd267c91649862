#include "client/workbench/commands/cookie_operation.h"

#include "client/core/files/lists.h"
#include "platform/folders.h"

namespace ryx {
namespace {

bool IsCancelled(const CookieOperation& operation) {
    return operation.policy && operation.policy->cancelled;
}

void RequestFileList(Session& session, const QString& project, const CookieOperation& operation) {
    const auto proceed = [project, operation](const CProtocolMessage&) {
        if (operation.onFileList && !IsCancelled(operation)) operation.onFileList(project);
    };
    const auto options = requests::ClientFileListOptions(session.App(), operation.cookie);
    if (session.Send(requests::GetFileList(project, options), {.onSuccess = proceed})) {
        session.User().AddStatusLine("Updating file list: " + project);
    }
}

std::optional<CProtocolMessage> WholeProjectRequest(const QString& project, const QString& step) {
    if (step == cookie::kFetchFiles || step == cookie::kFetchFilesWritable) {
        return requests::GetProject(project, {.cookie = step});
    }
    if (step == cookie::kCheckoutFiles || step == cookie::kFetchFilesDontOverwrite) {
        return requests::CheckOutProject(project, step);
    }
    return std::nullopt;
}

}  // namespace

void StartCookieOperation(Session& session, const QString& project, const CookieOperation& operation) {
    const BusyShare busy = session.BeginBusy();
    RequestFileList(session, project, operation);
    ContinueInSubprojects(session, project, operation);
}

void ContinueCookieOperation(Session& session, const QString& project, const CookieOperation& operation) {
    const BusyShare busy = session.BeginBusy();
    const CProjectRecord* record = session.Tree().FindProjectItem(project);
    if (!record || record->cloaked || !session.IsConnected() || IsCancelled(operation)) return;

    // A folder that cannot be made is reported when a file arrives for it.
    const QString folder = record->GetWorkingFolder();
    const bool holdsFiles = platform::CreateFolderPath(folder) && HoldsAnyFile(folder);
    if (auto request = holdsFiles ? std::nullopt : WholeProjectRequest(project, operation.cookie)) {
        session.Send(std::move(*request), {.policy = operation.policy});
    } else {
        RequestFileList(session, project, operation);
    }
    ContinueInSubprojects(session, project, operation);
}

void ContinueInSubprojects(Session& session, const QString& project, const CookieOperation& operation) {
    const CProjectRecord* record = session.Tree().FindProjectItem(project);
    if (!record || !operation.recursive) return;
    QStringList children;
    for (const auto& child : record->Children()) children << child->GetProjectPath();
    for (const QString& child : std::as_const(children)) ContinueCookieOperation(session, child, operation);
}

void ForEachFile(Session& session, const QString& project, const QStringList& names,
                 const std::function<bool(const WorkingFile&)>& step) {
    const BusyShare busy = session.BeginBusy();
    const QString folder = session.Tree().GetProjectWorkingFolder(project);
    for (const QString& name : names) {
        if (!session.IsConnected() || !step({project, name, folder})) return;
    }
}

void ForEachFile(Session& session, const QString& project, const std::function<bool(const WorkingFile&)>& step) {
    const BusyShare busy = session.BeginBusy();
    if (const CProjectRecord* record = session.Tree().FindProjectItem(project)) {
        ForEachFile(session, project, record->FileNames(), step);
    }
}

}  // namespace ryx
