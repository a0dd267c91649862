#include "client/workbench/commands/tool_commands.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>

#include "client/dialogs/bugs/bugs_dlg.h"
#include "client/dialogs/connect/change_password_dlg.h"
#include "client/dialogs/controls/desktop.h"
#include "client/dialogs/controls/messages.h"
#include "client/dialogs/files/check_in_dlg.h"
#include "client/dialogs/help/help_dialogs.h"
#include "client/dialogs/properties/properties_dlg.h"

namespace ryx {
namespace {

void ServeDeletedItems(Session& session, CPropsDeletedTab* page) {
    const auto send = [&session, shown = QPointer(page)](const CProtocolMessage& request) {
        const auto done = [shown](bool success) {
            if (shown) shown->DeletedItemDone(success);
        };
        const RequestContext context{.onSuccess = [done](const CProtocolMessage&) { done(true); },
                                     .onFailure = [done](const CProtocolMessage&) { done(false); }};
        if (!session.Send(request, context)) done(false);
    };
    QObject::connect(page, &CPropsDeletedTab::recoverRequested,
                     [send](const QString& project, const QString& file) { send(requests::Recover(project, file)); });
    QObject::connect(page, &CPropsDeletedTab::purgeRequested,
                     [send](const QString& project, const QString& file) { send(requests::Purge(project, file)); });
    QObject::connect(&session, &Session::connectedChanged, page, [page](bool connected) {
        page->DeletedItemDone(false);
        page->setEnabled(connected);
    });
}

void ChooseBugs(const CommandContext& context, const std::vector<BugRecord>& bugs) {
    CBugsDlg dialog(bugs, context.window);
    if (!dialog.Run()) return;
    if (auto* checkIn = context.dialogs.Find<CCheckInDlg>(Modeless::CheckIn)) checkIn->SetBugIds(dialog.ChosenIds());
}

}  // namespace

void OnProperties(const CommandContext& context) {
    const Selection selection = context.selection();
    const CProtocolMessage request = requests::GetProperties(selection.project, selection.FilesActedOn().value(0));
    const auto show = [&context, request](const CProtocolMessage& reply) {
        Session& session = context.session;
        const QString folder = session.Tree().GetProjectWorkingFolder(request.Project());
        auto* dialog =
            new CPropertiesDlg(ParseProperties(reply, request, session.Tree(), folder), session.App(), context.window);
        if (dialog->DeletedItems()) ServeDeletedItems(session, dialog->DeletedItems());
        context.dialogs.Show(Modeless::Properties, dialog);
    };
    if (!context.session.Send(request, {.onSuccess = show})) return;
    const QString line = selection.tree ? QObject::tr("Retrieving properties of project: %1")
                                        : QObject::tr("Retrieving properties of file: %1");
    context.session.User().AddStatusLine(line.arg(request.Path()));
}

void OnChangePassword(const CommandContext& context) {
    CChangePasswordDlg dialog(context.session.Login().password, context.window);
    if (dialog.Run()) context.session.Send(requests::ChangePassword(dialog.NewPassword()));
}

void OnShowMyOpenBugs(const CommandContext& context) {
    const auto show = [&context](const CProtocolMessage& reply) {
        context.session.WhenIdle([&context, bugs = ParseBugs(reply.body)] { ChooseBugs(context, bugs); });
    };
    context.session.Send(requests::ListBugs(), {.cache = CacheUse::Untouched, .onSuccess = show});
}

void OnExploreWorkingFolder(const CommandContext& context) {
    // The opener would take a relative name with a colon for an address.
    const QString folder = QFileInfo(context.selection().folder).absoluteFilePath();
    OpenOnDesktop(folder, context.window, [window = context.window](platform::Status) {
        ShowMessage(window, QObject::tr("Unable to execute Explorer: xdg-open"));
    });
}

void OnCopyToClipboard(const CommandContext& context) {
    QGuiApplication::clipboard()->setText(context.selection().folder);
}

void OnUsersGuide(const CommandContext& context) {
    OpenOnDesktop(UsersGuidePath(), context.window, [window = context.window](platform::Status) {
        ShowMessage(window, QObject::tr("Unable to open User's Guide"));
    });
}

}  // namespace ryx
