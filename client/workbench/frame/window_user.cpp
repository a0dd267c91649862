#include "client/workbench/frame/window_user.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include "client/dialogs/connect/login_dlg.h"
#include "client/dialogs/controls/messages.h"
#include "client/dialogs/files/modified_file_dlg.h"

namespace ryx {
namespace {

constexpr int kLockPollMs = 20;
constexpr int kSilentWaitMs = 250;

QMessageBox::Icon IconOf(Severity severity) {
    if (severity == Severity::Error) return QMessageBox::Critical;
    return severity == Severity::Information ? QMessageBox::Information : QMessageBox::Warning;
}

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
    return std::nullopt;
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
