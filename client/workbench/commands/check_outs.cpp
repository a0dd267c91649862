#include "client/workbench/commands/check_outs.h"

#include "client/dialogs/controls/messages.h"

namespace ryx {
namespace {

bool IsListLoaded(Session& session, const QString& project) {
    const CProjectRecord* record = session.Tree().FindProjectItem(project);
    return record && record->fileListLoaded;
}

}  // namespace

bool ConfirmCheckOut(const CommandContext& context, const WorkingFile& file, const QString& verb) {
    const Workspace& files = context.session.Files();
    const CheckoutMatch match = files.GetFileCheckoutMatch(file);
    if (match != CheckoutMatch::OtherProject) return match == CheckoutMatch::ThisProject;

    const QString other = files.Record(file)->checkedOutProject;
    const QString where = other.isEmpty() ? QObject::tr("was checked out to a different project.")
                                          : QObject::tr("was checked out to project %1").arg(other);
    const QString question =
        QObject::tr("This file, %1, %2\n\nProceed with %3 from project %4 ?").arg(file.name, where, verb, file.project);
    return AskYesNo(context.window, question, QMessageBox::Warning);
}

void ForEachListedFile(Session& session, const QString& project, const QStringList& names,
                       const std::function<bool(const WorkingFile&)>& step) {
    const auto run = [=, &session](const CProtocolMessage&) { ForEachFile(session, project, names, step); };
    IsListLoaded(session, project) ? run({}) : session.RequestFileList(project, false, {.onSuccess = run});
}

void ForEachFileOfProjects(Session& session, const QString& project, CookieOperation operation,
                           const std::function<bool(const WorkingFile&)>& step) {
    const BusyShare busy = session.BeginBusy();
    operation.onFileList = [&session, step](const QString& listed) { ForEachFile(session, listed, step); };
    if (!IsListLoaded(session, project)) return StartCookieOperation(session, project, operation);
    operation.onFileList(project);
    ContinueInSubprojects(session, project, operation);
}

}  // namespace ryx
