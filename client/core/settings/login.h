#pragma once

#include <vector>

#include <QString>

#include "client/core/protocol/replies.h"

namespace ryx {

struct Credentials {
    QString userName;
    QString password;
    DatabaseEntry database;
    bool rememberPassword = false;
};

// What the user is asked once the server has greeted.
struct LoginQuestion {
    QString serverText;  // "server:port"
    std::vector<DatabaseEntry> databases;
    Credentials preset;
};

}  // namespace ryx
