#include "scc/operations/command_options.h"

#include "client/core/protocol/replies.h"
#include "client/core/protocol/requests.h"
#include "client/dialogs/bugs/bugs_dlg.h"
#include "client/dialogs/options/options_dlg.h"
#include "scc/dialogs/update_bugs_dlg.h"
#include "scc/host/host_application.h"

namespace scc {
namespace {

void BrowseBugs(CSccSession& session, CUpdateBugsDlg& owner) {
    if (!session.Server().IsConnected())
        return session.User().ShowMessage("Disconnected from server", ryx::Severity::Error);
    owner.setCursor(Qt::WaitCursor);
    const Answer answer = session.Server().ExchangeQuietly(ryx::requests::ListBugs());
    owner.unsetCursor();
    if (answer.outcome == Outcome::Failed) return;  // The bug tracker's login was cancelled.
    if (answer.reply.code != ryx::Code::Bugs) {
        return session.User().ShowMessage("Error receiving bug list", ryx::Severity::Error);
    }
    ryx::CBugsDlg bugs(ryx::ParseBugs(answer.reply.body), &owner);
    if (bugs.Run()) owner.SetBugIds(bugs.ChosenIds());
}

void AskBugOptions(CSccSession& session) {
    CUpdateBugsDlg dialog(DialogParent());
    QObject::connect(&dialog, &CUpdateBugsDlg::browseRequested, [&] { BrowseBugs(session, dialog); });
    if (dialog.Run() && !dialog.Update().ids.isEmpty()) session.checkinBugOptions = dialog.Update();
}

}  // namespace

bool HasCommandOptions(CSccSession& session, int32_t command) {
    return command == SCC_COMMAND_OPTIONS || command == SCC_COMMAND_REMOVE ||
           (command == SCC_COMMAND_CHECKIN && session.App().capabilities.bugTracking);
}

void ShowCommandOptions(CSccSession& session, int32_t command) {
    if (!CanShowWindows()) return;
    if (command == SCC_COMMAND_CHECKIN) AskBugOptions(session);
    if (command == SCC_COMMAND_OPTIONS && ryx::COptionsDlg(session.App(), DialogParent()).Run()) {
        session.App().SaveSettings();
        session.RestartTimers();
    }
}

}  // namespace scc
