#pragma once

#include <functional>
#include <list>

#include "client/core/settings/app.h"
#include "scc/session/scc_session.h"

namespace scc {

// The provider between the IDE's first SccInitialize and its last SccUninitialize.
class CRyxSccApp {
public:
    // Loads the settings. `wake` is called on any thread when there is something for DeliverLateQuestions.
    explicit CRyxSccApp(std::function<void()> wake);
    // Saves the settings that have changed.
    ~CRyxSccApp();

    CSccSession& Session() { return session_; }

    CSccContext* AddContext() { return &contexts_.emplace_back(); }
    // Null for anything but a context that is alive. The handle itself is never followed.
    CSccContext* FindContext(const void* handle);
    void RemoveContext(const CSccContext& context);
    bool HasContexts() const { return !contexts_.empty(); }

    // Asks what ended merge programs have left to ask, where that can be done.
    void DeliverLateQuestions();

private:
    ryx::CRyxApp app_{ryx::Program::Provider};
    std::list<CSccContext> contexts_;
    CSccSession session_;
};

}  // namespace scc
