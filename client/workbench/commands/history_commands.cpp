#include "client/workbench/commands/history_commands.h"

#include <QPointer>

#include "client/dialogs/history/project_history_dlg.h"
#include "client/dialogs/projects/command_options_dlg.h"

namespace ryx {

void HistoryCommands::OnShowHistory() {
    const Selection selection = context_.selection();
    if (!selection.tree) return ShowFileHistory(selection.project, selection.files.value(0));
    CProjectHistoryDlg dialog(context_.window);
    if (dialog.Run()) RequestHistory(requests::GetProjectHistory(selection.project, dialog.Options()));
}

void HistoryCommands::ShowFileHistory(const QString& project, const QString& name) {
    RequestHistory(requests::GetFileHistory(project, name));
}

void HistoryCommands::RequestHistory(const CProtocolMessage& request) {
    // By the time of the reply an earlier history might be running a dialog of its own, and could not be replaced.
    if (Dialog* earlier = context_.dialogs.Find(Modeless::History)) earlier->reject();
    const auto open = [this, request](const CProtocolMessage& reply) {
        OpenDialog(request.Project(), request.File(), reply);
    };
    session_.Send(request, {.cache = CacheUse::Untouched, .onSuccess = open});
}

void HistoryCommands::OpenDialog(const QString& project, const QString& name, const CProtocolMessage& reply) {
    const ServerCapabilities& server = session_.App().capabilities;
    const CFileRecord* record = session_.Tree().FindFile(project, name);
    auto* dialog = new CHistoryDlg({.project = project,
                                    .file = name,
                                    .entries = ParseHistory(reply.body, server.vss6Build),
                                    .pinVersion = record ? record->pinVersion : kNoVersion,
                                    .serverPins = server.pinStatus},
                                   session_.Tree(), Program::Client, context_.window);
    if (name.isEmpty()) {
        QObject::connect(dialog, &CHistoryDlg::getByLabelRequested, [this](const QString& path, const QString& label) {
            context_.WhenReady([=, this] { GetProjectByLabel(path, label); });
        });
    } else {
        ServeFileDialog(dialog, project, name);
    }
    context_.dialogs.Show(Modeless::History, dialog);
}

void HistoryCommands::ServeFileDialog(CHistoryDlg* dialog, const QString& project, const QString& name) {
    QObject::connect(dialog, &CHistoryDlg::getRequested, [=, this](int version) {
        const FileGet get{.version = version, .writable = !context_.settings.Get(kMakeFilesReadOnly)};
        context_.WhenReady([=, this] { get_.GetSelectedFiles(project, name, get, context_.NewPolicy()); });
    });
    QObject::connect(dialog, &CHistoryDlg::diffRequested, [=, this](int left, int right) {
        context_.WhenReady([=, this] { compare_.CompareVersions(project, name, left, right); });
    });

    const auto setPin = [this, shown = QPointer(dialog)](const CProtocolMessage& request, int version) {
        const auto show = [=](const CProtocolMessage&) {
            if (shown) shown->SetPinnedVersion(version);
        };
        context_.WhenReady([=, this] { session_.Send(request, {.cache = CacheUse::Untouched, .onSuccess = show}); });
    };
    QObject::connect(dialog, &CHistoryDlg::pinRequested,
                     [=](int version) { setPin(requests::Pin(project, name, version), version); });
    QObject::connect(dialog, &CHistoryDlg::unpinRequested, [=] { setPin(requests::Unpin(project, name), kNoVersion); });
}

void HistoryCommands::GetProjectByLabel(const QString& project, const QString& label) {
    if (!context_.EnsureWorkingFolder(project)) return;
    CCommandOptionsDlg dialog(CCommandOptionsDlg::Kind::GetProjectByLabel, context_.settings.Get(kRecurseProjects),
                              context_.window);
    if (dialog.Run()) get_.GetProjectByLabel(project, label, dialog.Recursive());
}

}  // namespace ryx
