#pragma once

#include <QWidget>

#include "client/core/session/session_user.h"

namespace ryx {

// The session's user as the main window meets them: through dialogs, the status window and the progress meter.
class WindowUser : public QObject, public SessionUser {
    Q_OBJECT

public:
    explicit WindowUser(QWidget& window) : window_(&window) {}

    void AddStatusLine(const QString& text) override { emit statusLineAdded(text); }
    void ReportFailure(const QString& text) override { emit statusLineAdded(text); }
    void SetProgress(std::optional<int> percent) override { emit progressChanged(percent.value_or(0)); }

    void ShowMessage(const QString& text, Severity severity) override;
    bool Ask(const QString& question) override;
    std::optional<ModifiedFileAnswer> AskModifiedFile(const QString& message, ModifiedFileChoice preset) override;
    std::optional<Credentials> AskLogin(const LoginQuestion& question) override;
    std::optional<BugTrackingLogin> AskBugTrackingLogin() override;
    bool WaitForCache(const std::function<bool()>& tryLock) override;

signals:
    void statusLineAdded(const QString& text);
    void progressChanged(int percent);

private:
    QWidget* window_;
};

}  // namespace ryx
