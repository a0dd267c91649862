#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace ryx {

// Carries work from the threads that wait for programs to the thread that owns the records and the windows. Those
// threads share it, and may outlive its owner.
class Mailbox {
public:
    using Task = std::function<void()>;

    // `wake` is called on the posting thread, and should have the owner call Deliver.
    explicit Mailbox(std::function<void()> wake) : wake_(std::move(wake)) {}

    void Post(Task task);
    void Deliver();
    // From now on nothing is delivered and nobody is woken.
    void Close();

private:
    Task Take();

    std::mutex mutex_;
    std::function<void()> wake_;
    std::deque<Task> tasks_;
};

}  // namespace ryx
