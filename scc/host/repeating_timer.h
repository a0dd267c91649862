#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <QPointer>
#include <QTimer>

namespace scc {

// Ticks on the application's thread, under the global lock, whichever thread makes or destroys it. A tick that falls
// inside a call is left out.
class RepeatingTimer {
public:
    RepeatingTimer(const QString& name, std::chrono::minutes period, std::function<void()> onTick);
    ~RepeatingTimer();
    Q_DISABLE_COPY_MOVE(RepeatingTimer)

private:
    std::shared_ptr<std::function<void()>> onTick_;
    QPointer<QTimer> timer_;
};

}  // namespace scc
