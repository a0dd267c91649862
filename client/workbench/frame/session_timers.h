#pragma once

#include <QTimer>

#include "client/core/session/session.h"

namespace ryx {

// Refreshes the shown file list and keeps the connection alive, while the session is connected and idle. The refresh
// keeps its period whatever other lists arrive, so that steady work never puts it off.
class SessionTimers : public QObject {
    Q_OBJECT

public:
    SessionTimers(Session& session, QObject* parent);

    // A timer whose settings are unchanged runs on.
    void ApplySettings();

signals:
    void refreshDue();

private:
    bool IsReady() const { return session_.IsConnected() && !session_.IsBusy(); }

    Session& session_;
    QTimer refresh_{this};
    QTimer keepAlive_{this};
};

}  // namespace ryx
