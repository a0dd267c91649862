#include "client/core/jobs/mailbox.h"

namespace ryx {

void Mailbox::Post(Task task) {
    const std::scoped_lock lock(mutex_);
    if (!wake_) return;
    tasks_.push_back(std::move(task));
    wake_();
}

void Mailbox::Deliver() {
    while (const Task task = Take()) task();
}

void Mailbox::Close() {
    const std::scoped_lock lock(mutex_);
    wake_ = nullptr;
    tasks_.clear();
}

Mailbox::Task Mailbox::Take() {
    const std::scoped_lock lock(mutex_);
    if (tasks_.empty()) return nullptr;
    Task task = std::move(tasks_.front());
    tasks_.pop_front();
    return task;
}

}  // namespace ryx
