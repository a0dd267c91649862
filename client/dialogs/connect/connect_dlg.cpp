#include "client/dialogs/connect/connect_dlg.h"

namespace ryx {

CConnectDlg::CConnectDlg(ServerProfiles profiles, const QString& presetServer, bool autoConnect, QWidget* parent)
    : Dialog("connectDlg", tr("Connect To Server"), parent),
      profiles_(std::move(profiles)),
      server_(Named("server", new CAutoCompleteCombo)),
      port_(ComboBox("port")),
      autoConnect_(CheckBox("autoConnect", tr("Connect &automatically"), autoConnect)) {
    port_->setEditable(true);
    port_->setInsertPolicy(QComboBox::NoInsert);
    port_->setCompleter(nullptr);
    for (const auto& [server, profile] : profiles_) {
        if (server.isEmpty()) continue;
        server_->addItem(server);
        port_->addItem(profile.port);
    }
    int preset = server_->findText(presetServer);
    if (preset < 0 && !presetServer.isEmpty()) preset = server_->findText(presetServer, Qt::MatchStartsWith);
    server_->setCurrentIndex(preset);
    port_->setCurrentIndex(preset);

    SetBody({Form({{tr("&Server:"), server_}, {tr("&Port:"), port_}}), autoConnect_})
        ->button(QDialogButtonBox::Ok)
        ->setText(tr("&Connect"));
    SetInitialSize(52);

    connect(server_, &QComboBox::activated, this, &CConnectDlg::ShowPortOfServer);
    connect(server_, &CAutoCompleteCombo::focusLost, this, [this] {
        if (isVisible()) ShowPortOfServer();
    });
}

bool CConnectDlg::Validate() {
    server_->setEditText(Server());
    port_->setEditText(Port());
    return !Server().isEmpty() && !Port().isEmpty();
}

void CConnectDlg::ShowPortOfServer() {
    const auto profile = profiles_.find(Server());
    if (profile != profiles_.end()) port_->setEditText(profile->second.port);
}

}  // namespace ryx
