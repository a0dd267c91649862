#pragma once

#include <deque>
#include <functional>

#include <QObject>

#include "client/core/cache/busy_bracket.h"

namespace ryx {

// Work that waits for the end of an operation. It runs in order from the event loop, with the cache unlocked.
class IdleQueue : public QObject {
public:
    explicit IdleQueue(const BusyBracket& bracket) : bracket_(bracket) {}

    void Add(std::function<void()> task);
    void Clear() { tasks_.clear(); }
    // To be called when the bracket has ended.
    void Wake();
    bool IsEmpty() const { return tasks_.empty() && !running_; }

private:
    void Run();

    const BusyBracket& bracket_;
    std::deque<std::function<void()>> tasks_;
    bool running_ = false;
};

}  // namespace ryx
