#pragma once

#include "client/core/settings/server_list.h"
#include "client/core/settings/settings.h"

namespace ryx {

// What the server announced in its greeting and its login reply.
struct ServerCapabilities {
    bool compression = false;  // Its protocol is above 1.0.
    bool vss6Build = false;
    bool pinStatus = false;
    bool bugTracking = false;
};

// What a run of the client or of the provider knows before and beside any project.
struct CRyxApp {
    explicit CRyxApp(Program program = Program::Client) : settings(program) {}

    void LoadSettings();
    void SaveSettings();

    Settings settings;
    ServerList servers;
    ServerCapabilities capabilities;
};

}  // namespace ryx
