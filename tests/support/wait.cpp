#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace test {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const QDeadlineTimer deadline(limit);
    // Wakes the loop for conditions that no event announces, such as a file that another process writes.
    QTimer poll;
    poll.start(5);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

}  // namespace test
