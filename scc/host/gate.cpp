#include "scc/host/gate.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTimer>

#include "scc/host/host_application.h"

namespace scc::gate {
namespace {

using namespace std::chrono_literals;

constexpr auto kRetryInterval = 20ms;
// An application thread that takes no call for so long is probably waiting for the very thread that made it.
constexpr auto kHandOverPatience = 10s;

std::recursive_mutex globalLock;
std::atomic<int> callsUnderWay = 0;
thread_local int callsOfThisThread = 0;

SCCRTN RunLocked(const std::function<SCCRTN()>& call) {
    const std::scoped_lock lock(globalLock);
    ++callsUnderWay;
    ++callsOfThisThread;
    const auto leave = qScopeGuard([] {
        --callsUnderWay;
        --callsOfThisThread;
    });
    return call();
}

// The lock is re-entrant, so it would let the task in from the event loop of a call's dialog.
void WhenFree(const std::function<void()>& task) {
    if (callsUnderWay == 0) return task();
    QTimer::singleShot(kRetryInterval, QCoreApplication::instance(), [task] { WhenFree(task); });
}

void OnApplicationThread(std::function<void()> task) {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(application, std::bind_front(WhenFree, std::move(task)), Qt::QueuedConnection);
    }
}

SCCRTN HandOver(const std::function<SCCRTN()>& call) {
    struct Errand {
        std::packaged_task<SCCRTN()> task;
        std::atomic_flag taken;
    };
    const auto errand = std::make_shared<Errand>();
    errand->task = std::packaged_task<SCCRTN()>([&call] { return RunLocked(call); });
    std::future<SCCRTN> result = errand->task.get_future();
    const auto take = [errand] {
        if (!errand->taken.test_and_set()) errand->task();
    };

    OnApplicationThread(take);
    while (result.wait_for(kHandOverPatience) != std::future_status::ready) {
        if (callsUnderWay == 0) take();
    }
    return result.get();
}

SCCRTN Contained(const auto& run) noexcept {
    try {
        return run();
    } catch (...) {
        return SCC_E_NONSPECIFICERROR;
    }
}

void RunTask(const std::function<void()>& task) {
    Contained([&] {
        return RunLocked([&] {
            task();
            return SCC_OK;
        });
    });
}

}  // namespace

SCCRTN Run(const std::function<SCCRTN()>& call) noexcept {
    return Contained(
        [&] { return callsOfThisThread == 0 && HostHasWindowThreadElsewhere() ? HandOver(call) : RunLocked(call); });
}

bool IsNested() {
    return callsOfThisThread > 1;
}

void Unlocked(const std::function<void()>& task) {
    if (callsOfThisThread != 1) return task();
    --callsUnderWay;
    --callsOfThisThread;
    globalLock.unlock();
    const auto back = qScopeGuard([] {
        globalLock.lock();
        ++callsUnderWay;
        ++callsOfThisThread;
    });
    task();
}

void RunIfFree(const std::function<void()>& task) {
    if (callsUnderWay == 0) RunTask(task);
}

void Post(std::function<void()> task) {
    OnApplicationThread(std::bind_front(RunTask, std::move(task)));
}

}  // namespace scc::gate
