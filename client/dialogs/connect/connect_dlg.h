#pragma once

#include "client/core/settings/server_profile.h"
#include "client/dialogs/controls/auto_complete_combo.h"
#include "client/dialogs/controls/dialog.h"

namespace ryx {

class CConnectDlg : public Dialog {
    Q_OBJECT

public:
    CConnectDlg(ServerProfiles profiles, const QString& presetServer, bool autoConnect, QWidget* parent);

    QString Server() const { return server_->currentText().trimmed(); }
    QString Port() const { return port_->currentText().trimmed(); }
    bool AutoConnect() const { return autoConnect_->isChecked(); }

private:
    bool Validate() override;
    void ShowPortOfServer();

    ServerProfiles profiles_;
    CAutoCompleteCombo* server_;
    QComboBox* port_;
    QCheckBox* autoConnect_;
};

}  // namespace ryx
