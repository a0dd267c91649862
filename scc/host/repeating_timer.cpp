#include "scc/host/repeating_timer.h"

#include <algorithm>

#include <QCoreApplication>

#include "scc/host/gate.h"

namespace scc {
namespace {

// Qt counts a period in 32 bits of milliseconds.
constexpr std::chrono::minutes kLongestPeriod = std::chrono::days(24);

}  // namespace

RepeatingTimer::RepeatingTimer(const QString& name, std::chrono::minutes period, std::function<void()> onTick)
    : onTick_(std::make_shared<std::function<void()>>(std::move(onTick))) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return;

    auto* timer = new QTimer;
    timer_ = timer;
    timer->setObjectName(name);
    timer->setInterval(std::min(period, kLongestPeriod));
    QObject::connect(timer, &QTimer::timeout, timer, [weak = std::weak_ptr(onTick_)] {
        gate::RunIfFree([&] {
            if (const auto tick = weak.lock()) (*tick)();
        });
    });
    timer->moveToThread(application->thread());
    QMetaObject::invokeMethod(timer, [timer, application] {
        timer->setParent(application);
        timer->start();
    });
}

RepeatingTimer::~RepeatingTimer() {
    if (!timer_) return;
    QMetaObject::invokeMethod(timer_, &QTimer::stop);
    timer_->deleteLater();
}

}  // namespace scc
