#include "client/workbench/frame/session_timers.h"

#include <algorithm>

namespace ryx {
namespace {

// QTimer counts milliseconds in an int.
constexpr int kLongestPeriodMinutes = 30'000;

void Apply(QTimer& timer, bool on, int minutes) {
    const std::chrono::minutes period(std::min(minutes, kLongestPeriodMinutes));
    if (!on || minutes <= 0) {
        timer.stop();
    } else if (!timer.isActive() || timer.intervalAsDuration() != period) {
        timer.start(period);
    }
}

}  // namespace

SessionTimers::SessionTimers(Session& session, QObject* parent) : QObject(parent), session_(session) {
    refresh_.setObjectName("refreshTimer");
    keepAlive_.setObjectName("keepAliveTimer");
    connect(&refresh_, &QTimer::timeout, this, [this] {
        if (IsReady()) emit refreshDue();
    });
    connect(&keepAlive_, &QTimer::timeout, this, [this] {
        if (IsReady()) session_.SendKeepAlive();
    });
    ApplySettings();
}

void SessionTimers::ApplySettings() {
    const Settings& settings = session_.App().settings;
    Apply(refresh_, settings.Get(kUpdateFileList), settings.Get(kUpdateMinutes));
    Apply(keepAlive_, settings.Get(kSendKeepAlive), settings.Get(kKeepAliveMinutes));
}

}  // namespace ryx
