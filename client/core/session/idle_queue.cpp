#include "client/core/session/idle_queue.h"

namespace ryx {

void IdleQueue::Add(std::function<void()> task) {
    tasks_.push_back(std::move(task));
    if (!bracket_.IsBusy()) Wake();
}

void IdleQueue::Wake() {
    if (!tasks_.empty()) QMetaObject::invokeMethod(this, &IdleQueue::Run, Qt::QueuedConnection);
}

void IdleQueue::Run() {
    if (std::exchange(running_, true)) return;
    while (!tasks_.empty() && !bracket_.IsBusy()) {
        const std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        task();
    }
    running_ = false;
}

}  // namespace ryx
