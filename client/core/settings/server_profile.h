#pragma once

#include <map>

#include <QString>

namespace ryx {

// One remembered connection.
struct ServerProfile {
    QString server;
    QString port;
    QString userName;
    QString database;
    QString password;

    bool IsComplete() const;
    int GetPortNumber() const;
    bool operator==(const ServerProfile&) const = default;
};

// By server text, compared exactly.
using ServerProfiles = std::map<QString, ServerProfile>;

// Fields are separated by any run of '|' and ';'.
ServerProfile ParseProfile(const QString& text);
// Never holds the password.
QString FormatProfile(const ServerProfile& profile);

}  // namespace ryx
