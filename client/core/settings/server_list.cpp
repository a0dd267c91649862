#include "client/core/settings/server_list.h"

#include <algorithm>
#include <vector>

#include "client/core/settings/passwords.h"
#include "client/core/text.h"

namespace ryx {
namespace {

constexpr QLatin1String kConnection("Connection");
constexpr QLatin1String kPassword("Password");

struct StoredEntry {
    QString text;
    std::optional<QString> password;
};

// The indices under which the file has a value with this stem, in order.
std::vector<int> Indices(const platform::SettingsFile& file, QLatin1String stem) {
    std::vector<int> indices;
    for (const QString& name : file.Names()) {
        bool numbered = false;
        const int index = name.startsWith(stem) ? name.mid(stem.size()).toInt(&numbered) : 0;
        if (numbered) indices.push_back(index);
    }
    std::ranges::sort(indices);
    return indices;
}

StoredEntry ReadEntry(const platform::SettingsFile& file, int index) {
    const QString number = QString::number(index);
    return {file.Read(kConnection + number).value_or(QString()), file.Read(kPassword + number)};
}

void RemoveNumbered(platform::SettingsFile& file, QLatin1String stem) {
    for (const int index : Indices(file, stem)) file.Remove(stem + QString::number(index));
}

// The last server goes first, where even a program that reads few entries finds it.
void WriteEntries(platform::SettingsFile& file, const std::map<QString, StoredEntry>& entries, const QString& last) {
    RemoveNumbered(file, kConnection);
    RemoveNumbered(file, kPassword);
    int count = 0;
    for (const bool first : {true, false}) {
        for (const auto& [server, entry] : entries) {
            if ((server == last) != first) continue;
            const QString number = QString::number(count++);
            file.Write(kConnection + number, entry.text);
            if (entry.password) file.Write(kPassword + number, *entry.password);
        }
    }
}

}  // namespace

void ServerList::Load(const platform::SettingsFile& file, const Settings& settings) {
    profiles_.clear();
    for (const int index : Indices(file, kConnection)) {
        const StoredEntry entry = ReadEntry(file, index);
        if (index >= settings.Get(kServersToKeep) || entry.text.isEmpty()) continue;
        ServerProfile profile = ParseProfile(entry.text);
        if (entry.password && settings.Get(kRememberPassword)) {
            profile.password = UnprotectPassword(*entry.password, settings.Get(kPasswordSeed));
        }
        Remember(profile);
    }
    stored_ = profiles_;

    const ServerProfile earlier{.server = settings.Get(kLastServer),
                                .port = QString::number(LeadingInt(settings.Get(kEarlierPort))),
                                .userName = settings.Get(kEarlierUsername),
                                .database = settings.Get(kEarlierDatabase)};
    if (profiles_.empty() && earlier.IsComplete()) Remember(earlier);
}

void ServerList::Save(platform::SettingsFile& file, const Settings& settings) {
    // The file has the last word: the other program may have switched this since we loaded it.
    Settings current(settings.Owner());
    current.Load(file);
    const bool rememberPasswords = current.Get(kRememberPassword);
    if (!rememberPasswords) {
        for (const int index : Indices(file, kPassword)) ForgetPassword(ReadEntry(file, index).password.value_or(""));
        RemoveNumbered(file, kPassword);
    }

    // Of the file's entries, those stay that a load can see and use.
    const int kept = current.Get(kServersToKeep);
    std::map<QString, StoredEntry> entries;
    QStringList dropped;
    for (const int index : Indices(file, kConnection)) {
        const StoredEntry entry = ReadEntry(file, index);
        const ServerProfile profile = ParseProfile(entry.text);
        if (index < kept && profile.IsComplete()) {
            entries[profile.server] = entry;
        } else if (entry.password) {
            dropped << *entry.password;
        }
    }
    for (const auto& [server, profile] : profiles_) {
        if (!profile.IsComplete()) continue;
        const ServerProfile& before = stored_[server];
        StoredEntry& entry = entries[server];
        if (profile != before || entry.text.isEmpty()) entry.text = FormatProfile(profile);
        if (rememberPasswords && (profile.password != before.password || !entry.password)) {
            if (entry.password) ForgetPassword(*entry.password);
            entry.password = ProtectPassword(server, profile.password, settings.Get(kPasswordSeed));
        }
    }
    WriteEntries(file, entries, current.Get(kLastServer));
    stored_ = profiles_;
    // A dropped entry may name the same keyring item as one that stays.
    for (const QString& password : dropped) {
        if (std::ranges::none_of(entries, [&](const auto& entry) { return entry.second.password == password; })) {
            ForgetPassword(password);
        }
    }
}

const ServerProfile* ServerList::Find(const QString& server) const {
    const auto found = profiles_.find(server);
    return found == profiles_.end() ? nullptr : &found->second;
}

void ServerList::RememberPort(const QString& server, int port) {
    ServerProfile& profile = profiles_[server];
    profile.server = server;
    profile.port = QString::number(port);
}

}  // namespace ryx
