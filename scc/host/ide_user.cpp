#include "scc/host/ide_user.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include <QApplication>
#include <QDeadlineTimer>

#include "client/core/settings/setting_table.h"
#include "client/core/text.h"
#include "client/dialogs/bugs/bug_tracking_login_dlg.h"
#include "client/dialogs/connect/connect_dlg.h"
#include "client/dialogs/connect/login_dlg.h"
#include "client/dialogs/controls/messages.h"
#include "client/dialogs/files/modified_file_dlg.h"
#include "scc/dialogs/progress_dlg.h"
#include "scc/host/host_application.h"

namespace scc {
namespace {

using namespace std::chrono_literals;

constexpr auto kCachePatience = 30s;
constexpr auto kCacheRetryInterval = 20ms;

// An IDE tries the provider out on scratch files of this name, which its user knows nothing of.
constexpr QLatin1String kProbeFilePrefix("~sak");

}  // namespace

void IdeUser::AddStatusLine(const QString& text) {
    if (ReportsThroughIde()) WriteOut(text);
}

void IdeUser::ReportFailure(const QString& text) {
    ReportsThroughIde() ? WriteOut(text) : ShowMessage(text, ryx::Severity::Error);
}

void IdeUser::ShowMessage(const QString& text, ryx::Severity severity) {
    if (!CanShowWindows()) return WriteOut(text);
    ryx::ShowMessage(DialogParent(), text, ryx::IconOf(severity));
}

bool IdeUser::Ask(const QString& question) {
    return Confirm(question, QMessageBox::Question);
}

std::optional<ryx::ModifiedFileAnswer> IdeUser::AskModifiedFile(const QString& message,
                                                                ryx::ModifiedFileChoice preset) {
    return CanShowWindows() ? ryx::CModifiedFileDlg(message, preset, DialogParent()).Ask() : std::nullopt;
}

bool IdeUser::WaitForCache(const std::function<bool()>& tryLock) {
    for (const QDeadlineTimer deadline(kCachePatience); !deadline.hasExpired();) {
        std::this_thread::sleep_for(kCacheRetryInterval);
        if (tryLock()) return true;
    }
    return false;
}

void IdeUser::AddFileStatusLine(const QString& action, const ryx::WorkingFile& file) {
    if (!file.name.startsWith(kProbeFilePrefix)) AddStatusLine(action + ": " + file.DatabasePath());
}

IdeUser::Popup IdeUser::ShowProgress(const QString& text) {
    Popup popup = popup_.lock();
    if (popup || text.isEmpty() || !app_.settings.Is(ryx::kOutputStatusMessages, ryx::word::kUsingPopupDialogs) ||
        !CanShowWindows()) {
        return popup;
    }
    const auto dialog = std::make_shared<CProgressDlg>("Telvaro\n\n" + text);
    popup_ = dialog;
    dialog->ShowAtOnce();
    return dialog;
}

bool IdeUser::Confirm(const QString& question, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons) {
    return CanShowWindows() && ryx::ShowMessage(DialogParent(), question, icon, buttons) == QMessageBox::Yes;
}

std::optional<ryx::Endpoint> IdeUser::AskServer() {
    if (!CanShowWindows()) return std::nullopt;
    ryx::Settings& settings = app_.settings;
    ryx::CConnectDlg dialog(app_.servers.Profiles(), settings.Get(ryx::kLastServer), settings.Get(ryx::kAutoConnect),
                            DialogParent());
    if (!dialog.Run()) return std::nullopt;
    settings.Set(ryx::kLastServer, dialog.Server());
    settings.Set(ryx::kAutoConnect, dialog.AutoConnect());
    return ryx::Endpoint{dialog.Server(), ryx::LeadingInt(dialog.Port())};
}

std::optional<ryx::Credentials> IdeUser::AskLogin(const ryx::LoginQuestion& question) {
    if (!CanShowWindows()) return std::nullopt;
    ryx::CLoginDlg dialog(question, DialogParent());
    return dialog.Run() ? std::optional(dialog.Answer()) : std::nullopt;
}

std::optional<ryx::BugTrackingLogin> IdeUser::AskBugTrackingLogin() {
    if (!CanShowWindows()) return std::nullopt;
    ryx::CBugTrackingLoginDlg dialog(DialogParent());
    return dialog.Run() ? std::optional(dialog.Login()) : std::nullopt;
}

bool IdeUser::ReportsThroughIde() const {
    return textOut_ && app_.settings.Is(ryx::kOutputStatusMessages, ryx::word::kThroughTheIde);
}

void IdeUser::WriteOut(const QString& text) const {
    const QByteArray bytes = text.toUtf8();
    textOut_ ? textOut_(bytes.constData(), SCC_MSG_INFO) : std::fprintf(stderr, "Telvaro: %s\n", bytes.constData());
}

QWidget* DialogParent() {
    return QApplication::activeModalWidget();
}

}  // namespace scc
