#include "platform/cache_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include <QFile>

namespace platform {

CacheLock::Result CacheLock::Lock() {
    return Acquire(LOCK_EX);
}

CacheLock::Result CacheLock::TryLock() {
    return Acquire(LOCK_EX | LOCK_NB);
}

void CacheLock::Unlock() {
    if (depth_ == 0 || --depth_ > 0) return;
    // Closing is not enough while a child that has forked but not yet started its program shares the descriptor.
    ::flock(file_.Get(), LOCK_UN);
    file_.Close();
}

CacheLock::Result CacheLock::Acquire(int operation) {
    if (depth_ == 0) {
        Descriptor file(::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600));
        if (!file) return Result::Failed;
        while (::flock(file.Get(), operation) != 0) {
            if (errno != EINTR) return errno == EWOULDBLOCK ? Result::Busy : Result::Failed;
        }
        file_ = std::move(file);
    }
    ++depth_;
    return Result::Locked;
}

}  // namespace platform
