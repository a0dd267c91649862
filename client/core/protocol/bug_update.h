#pragma once

#include <QString>

namespace ryx {

// What a check-in is to do to the bugs that it names.
struct BugUpdate {
    QString ids;  // As typed. Empty for none.
    bool resolve = false;
    bool addComment = false;
};

struct BugTrackingLogin {
    QString userName;
    QString password;
};

}  // namespace ryx
