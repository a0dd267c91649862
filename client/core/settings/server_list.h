#pragma once

#include "client/core/settings/server_profile.h"
#include "client/core/settings/settings.h"

namespace ryx {

// The remembered servers, stored as numbered "Connection" and "Password" values.
class ServerList {
public:
    void Load(const platform::SettingsFile& file, const Settings& settings);
    // Entries that this program has not changed stay as the file has them now, whoever wrote them, unless no load
    // could use them: incomplete ones, and those past the number of servers to keep.
    void Save(platform::SettingsFile& file, const Settings& settings);

    const ServerProfiles& Profiles() const { return profiles_; }
    // Null when the server is not remembered.
    const ServerProfile* Find(const QString& server) const;

    void Remember(const ServerProfile& profile) { profiles_[profile.server] = profile; }
    void RememberPort(const QString& server, int port);

private:
    ServerProfiles profiles_;
    ServerProfiles stored_;
};

}  // namespace ryx
