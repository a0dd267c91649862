#include "client/core/cache/busy_bracket.h"

#include "client/core/cache/cache_paths.h"

namespace ryx {
namespace {

constexpr char kNoExclusiveAccess[] = "Unable to obtain exclusive access to persistance file";

}  // namespace

void BusyShare::End::operator()(BusyBracket* bracket) const {
    bracket->EndBusy();
}

BusyBracket::BusyBracket(ProjectTree& tree, UserInterface& ui, std::function<void(bool)> onChange)
    : tree_(tree), ui_(ui), onChange_(std::move(onChange)), lock_(GetCacheLockPath()) {}

void BusyBracket::OpenCache(const QString& server, const QString& database) {
    CloseCache();
    cache_ = std::make_shared<ProjectCache>(server, database, tree_, ui_);
}

void BusyBracket::CloseCache() {
    Release();
    cache_.reset();
    lockIsBroken_ = false;
}

BusyShare BusyBracket::BeginBusy(CacheUse use) {
    BusyShare share = TakeShare();
    if (use == CacheUse::Load && cache_) {
        WaitForLock();
        share.reloaded_ = LoadOnce();
    }
    return share;
}

std::optional<BusyShare> BusyBracket::TryBeginBusy() {
    if (cache_ && !TryLock()) return std::nullopt;
    return BeginBusy();
}

BusyShare BusyBracket::TakeShare() {
    BusyShare share;
    share.bracket_.reset(this);
    if (++shares_ == 1 && onChange_) onChange_(true);
    return share;
}

// False only while there is a point in waiting.
bool BusyBracket::TryLock() {
    if (hold_ != Hold::None) return true;
    const platform::CacheLock::Result result = lock_.TryLock();
    if (result == platform::CacheLock::Result::Locked) hold_ = Hold::Locked;
    return result != platform::CacheLock::Result::Busy;
}

// Without the lock the operation goes on, but the cache is neither read nor written until the bracket has ended.
void BusyBracket::WaitForLock() {
    const bool settled = TryLock() || ui_.WaitForCache([this] { return TryLock(); });
    if (hold_ != Hold::None) return;
    hold_ = Hold::GivenUp;
    // A lock file that cannot be opened is reported once, not at every step.
    if (!settled || !std::exchange(lockIsBroken_, true)) ui_.ShowMessage(kNoExclusiveAccess, Severity::Plain);
}

bool BusyBracket::LoadOnce() {
    // The load may show a message, under which the cache may be closed.
    const std::shared_ptr<ProjectCache> cache = cache_;
    return cache && hold_ == Hold::Locked && !std::exchange(loaded_, true) && cache->LoadProjectCache();
}

void BusyBracket::Release() {
    if (std::exchange(loaded_, false)) cache_->SaveProjectCache();
    if (std::exchange(hold_, Hold::None) == Hold::Locked) lock_.Unlock();
}

void BusyBracket::EndBusy() {
    if (--shares_ > 0) return;
    Release();
    if (onChange_) onChange_(false);
}

}  // namespace ryx
