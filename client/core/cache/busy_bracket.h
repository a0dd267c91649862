#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "client/core/cache/project_cache.h"
#include "platform/cache_lock.h"

namespace ryx {

class BusyBracket;

// One share of the busy bracket, given back when it goes.
class [[nodiscard]] BusyShare {
public:
    BusyShare() = default;

    // Whether taking this share reloaded the tree from a cache that another program had saved.
    bool Reloaded() const { return reloaded_; }
    void EndBusy() { bracket_.reset(); }

private:
    friend class BusyBracket;
    struct End {
        void operator()(BusyBracket* bracket) const;
    };

    std::unique_ptr<BusyBracket, End> bracket_;
    bool reloaded_ = false;
};

enum class CacheUse {
    Untouched,  // The operation changes no record that the cache holds.
    Load,
};

// The program is busy while any share is out. The first share that needs the cache takes the lock and reloads the
// tree; the last to go saves whatever has changed and frees the lock. Must outlive its shares.
class BusyBracket {
public:
    BusyBracket(ProjectTree& tree, UserInterface& ui, std::function<void(bool busy)> onChange = {});

    // Names the cache that belongs to the tree from now on, or none.
    void OpenCache(const QString& server, const QString& database);
    void CloseCache();
    // Null while there is none.
    ProjectCache* Cache() const { return cache_.get(); }

    BusyShare BeginBusy(CacheUse use = CacheUse::Load);
    // Nothing, at once, while another program holds the cache.
    std::optional<BusyShare> TryBeginBusy();
    bool IsBusy() const { return shares_ > 0; }

private:
    friend class BusyShare;
    enum class Hold { None, Locked, GivenUp };

    BusyShare TakeShare();
    bool TryLock();
    void WaitForLock();
    bool LoadOnce();
    void Release();
    void EndBusy();

    ProjectTree& tree_;
    UserInterface& ui_;
    std::function<void(bool)> onChange_;
    platform::CacheLock lock_;
    std::shared_ptr<ProjectCache> cache_;
    int shares_ = 0;
    Hold hold_ = Hold::None;
    bool lockIsBroken_ = false;
    bool loaded_ = false;
};

}  // namespace ryx
