#include "client/workbench/commands/connect_commands.h"

#include "client/core/text.h"
#include "client/dialogs/connect/connect_dlg.h"

namespace ryx {

void AutoConnect(const CommandContext& context) {
    const ServerProfile* last = context.session.App().servers.Find(context.settings.Get(kLastServer));
    if (!context.settings.Get(kAutoConnect) || !last || !last->IsComplete()) return PromptConnect(context);
    context.session.ConnectToServer({last->server, last->GetPortNumber()}, {.askLogin = false});
}

void PromptConnect(const CommandContext& context) {
    Settings& settings = context.settings;
    CConnectDlg dialog(context.session.App().servers.Profiles(), settings.Get(kLastServer), settings.Get(kAutoConnect),
                       context.window);
    if (!dialog.Run()) return;
    settings.Set(kLastServer, dialog.Server());
    settings.Set(kAutoConnect, dialog.AutoConnect());
    context.session.ConnectToServer({dialog.Server(), LeadingInt(dialog.Port())});
}

}  // namespace ryx
