#pragma once

#include <memory>
#include <optional>

#include <QMessageBox>

#include "client/core/files/workspace.h"
#include "client/core/protocol/bug_update.h"
#include "client/core/protocol/proxy_tunnel.h"
#include "client/core/settings/app.h"
#include "client/core/settings/login.h"
#include "client/core/user_interface.h"
#include "scc/ryx_scc.h"

namespace scc {

// The user of the IDE, reached through its text-out callback and through windows. Where no window can be shown, a
// message goes to the callback or to standard error, and a dialog or question counts as cancelled.
class IdeUser : public ryx::UserInterface {
public:
    // Shown for as long as it is held.
    using Popup = std::shared_ptr<QWidget>;

    explicit IdeUser(ryx::CRyxApp& app) : app_(app) {}

    void SetTextOut(SccTextOutProc textOut) { textOut_ = textOut; }

    void AddStatusLine(const QString& text) override;
    void ReportFailure(const QString& text) override;
    void ShowMessage(const QString& text, ryx::Severity severity) override;
    bool Ask(const QString& question) override;
    std::optional<ryx::ModifiedFileAnswer> AskModifiedFile(const QString& message,
                                                           ryx::ModifiedFileChoice preset) override;
    bool WaitForCache(const std::function<bool()>& tryLock) override;

    void AddFileStatusLine(const QString& action, const ryx::WorkingFile& file);
    // Null unless the settings ask for pop-ups. While one is shown, it stands for the steps inside its operation too.
    [[nodiscard]] Popup ShowProgress(const QString& text);
    // True for Yes.
    bool Confirm(const QString& question, QMessageBox::Icon icon,
                 QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No);

    // Each gives nothing for Cancel.
    std::optional<ryx::Endpoint> AskServer();
    std::optional<ryx::Credentials> AskLogin(const ryx::LoginQuestion& question);
    std::optional<ryx::BugTrackingLogin> AskBugTrackingLogin();

private:
    bool ReportsThroughIde() const;
    void WriteOut(const QString& text) const;

    ryx::CRyxApp& app_;
    SccTextOutProc textOut_ = nullptr;
    std::weak_ptr<QWidget> popup_;
};

// The dialog that a new one belongs to, if any. The IDE's own window may be of any toolkit.
QWidget* DialogParent();

}  // namespace scc
