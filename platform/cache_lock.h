#pragma once

#include <QString>

#include "platform/descriptor.h"

namespace platform {

// A lock between processes on a file. A program keeps one object for each file, and may take it any number of times
// over. Children do not inherit it, and the system frees it when its holder dies.
class CacheLock {
public:
    enum class Result { Locked, Busy, Failed };

    explicit CacheLock(QString path) : path_(std::move(path)) {}

    // Waits for as long as another program holds the lock.
    [[nodiscard]] Result Lock();
    [[nodiscard]] Result TryLock();
    void Unlock();

private:
    Result Acquire(int operation);

    QString path_;
    Descriptor file_;
    int depth_ = 0;
};

}  // namespace platform
