#include "client/workbench/frame/window_user.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include "client/dialogs/bugs/bug_tracking_login_dlg.h"
#include "client/dialogs/connect/login_dlg.h"
#include "client/dialogs/controls/messages.h"
#include "client/dialogs/files/modified_file_dlg.h"

namespace ryx {
namespace {

constexpr int kLockPollMs = 20;
constexpr int kSilentWaitMs = 250;

}  // namespace

void WindowUser::ShowMessage(const QString& text, Severity severity) {
    ryx::ShowMessage(window_, text, IconOf(severity));
}

bool WindowUser::Ask(const QString& question) {
    return AskYesNo(window_, question);
}

std::optional<ModifiedFileAnswer> WindowUser::AskModifiedFile(const QString& message, ModifiedFileChoice preset) {
    return CModifiedFileDlg(message, preset, window_).Ask();
}

std::optional<Credentials> WindowUser::AskLogin(const LoginQuestion& question) {
    CLoginDlg dialog(question, window_);
    return dialog.Run() ? std::optional(dialog.Answer()) : std::nullopt;
}

std::optional<BugTrackingLogin> WindowUser::AskBugTrackingLogin() {
    CBugTrackingLoginDlg dialog(window_);
    return dialog.Run() ? std::optional(dialog.Login()) : std::nullopt;
}

bool WindowUser::WaitForCache(const std::function<bool()>& tryLock) {
    // Most holders are done before a dialog could be read.
    for (const QDeadlineTimer silence(kSilentWaitMs); !silence.hasExpired(); QThread::msleep(kLockPollMs)) {
        if (tryLock()) return true;
    }

    QMessageBox box(QMessageBox::Information, kProductName,
                    tr("Waiting for another program to finish with the project cache..."), QMessageBox::Cancel,
                    window_);
    QTimer poll;
    connect(&poll, &QTimer::timeout, &box, [&] {
        if (tryLock()) box.accept();
    });
    poll.start(kLockPollMs);
    box.exec();
    return tryLock();
}

}  // namespace ryx
