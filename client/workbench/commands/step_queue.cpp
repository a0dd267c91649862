#include "client/workbench/commands/step_queue.h"

#include <QDeadlineTimer>
#include <QPointer>

namespace ryx {
namespace {

constexpr std::chrono::milliseconds kTurn(20);

}  // namespace

StepQueue::StepQueue(Session& session) : session_(session) {
    nextTurn_.setSingleShot(true);
    connect(&nextTurn_, &QTimer::timeout, this, &StepQueue::RunTurn);
    connect(&session, &Session::connectedChanged, this, [this] {
        steps_.clear();
        busy_.reset();
    });
}

void StepQueue::Add(std::function<void()> step) {
    steps_.push_back(std::move(step));
    if (busy_) return;
    busy_ = session_.BeginBusy(CacheUse::Untouched);
    nextTurn_.start();
}

void StepQueue::RunTurn() {
    const QPointer alive(this);
    for (const QDeadlineTimer turn(kTurn); !steps_.empty() && !turn.hasExpired();) {
        const std::function<void()> step = std::move(steps_.front());
        steps_.pop_front();
        step();
        if (!alive) return;
    }
    steps_.empty() ? busy_.reset() : nextTurn_.start();
}

}  // namespace ryx
