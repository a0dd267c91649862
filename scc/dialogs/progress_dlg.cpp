#include "scc/dialogs/progress_dlg.h"

#include <chrono>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QThread>
#include <QWindow>

#include "client/dialogs/controls/icons.h"
#include "client/dialogs/controls/layout.h"
#include "client/dialogs/controls/messages.h"

namespace scc {
namespace {

constexpr std::chrono::milliseconds kLongestWaitToAppear{250};

}  // namespace

CProgressDlg::CProgressDlg(const QString& text) : QDialog(nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("progressDlg");
    setWindowTitle(ryx::kProductName);
    setWindowIcon(ryx::Icon("ryx"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);

    QLabel* label = ryx::Label(text, "progressText");
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(fontMetrics().height());
    setLayout(ryx::Column({label}));
}

void CProgressDlg::ShowAtOnce() {
    show();
    const QDeadlineTimer deadline(kLongestWaitToAppear);
    while (!windowHandle()->isExposed() && !deadline.hasExpired()) {
        QThread::msleep(1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    }
    repaint();
}

}  // namespace scc
