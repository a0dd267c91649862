#pragma once

#include <deque>
#include <functional>
#include <optional>

#include <QTimer>

#include "client/core/session/session.h"

namespace ryx {

// Long work on local files, done in order and in turns between which the window lives. The session is busy while any
// step is left, and the end of the connection drops them all.
class StepQueue : public QObject {
public:
    explicit StepQueue(Session& session);

    void Add(std::function<void()> step);

private:
    void RunTurn();

    Session& session_;
    std::deque<std::function<void()>> steps_;
    std::optional<BusyShare> busy_;
    QTimer nextTurn_;
};

}  // namespace ryx
