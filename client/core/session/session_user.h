#pragma once

#include <optional>

#include "client/core/protocol/bug_update.h"
#include "client/core/settings/login.h"
#include "client/core/user_interface.h"

namespace ryx {

// What the client's session needs of its user beyond what it shares with the provider.
class SessionUser : public UserInterface {
public:
    // Nothing clears the meter. Called only when the value changes.
    virtual void SetProgress(std::optional<int> percent) = 0;

    // Each gives nothing for Cancel.
    virtual std::optional<Credentials> AskLogin(const LoginQuestion& question) = 0;
    virtual std::optional<BugTrackingLogin> AskBugTrackingLogin() = 0;
};

}  // namespace ryx
