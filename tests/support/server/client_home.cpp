#include "tests/support/server/client_home.h"

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/settings_file.h"

namespace test {
namespace {

QString CacheFolder() {
    return platform::DataFolder() + "/Quenmarrow/RYX/servers/127000000001/";
}

QString Scramble(const QString& password) {
    constexpr quint32 kSeed = 47120395;
    constexpr quint32 kMultiplier = 214013;
    constexpr quint32 kIncrement = 2531011;
    QByteArray bytes = ToWire(password);
    quint32 state = kSeed;
    for (char& byte : bytes) {
        state = state * kMultiplier + kIncrement;
        byte = char(byte ^ (state >> 16));
    }
    return QString::fromLatin1(QByteArrayView(bytes));
}

void AppendProject(QStringList& lines, StandInServer& server, const QString& path, const QString& name,
                   const QString& workingFolder = {}) {
    lines << (server.DeployDirectory(path).isEmpty() ? name : "$$$" + name) << workingFolder;
    for (const QString& child : server.Projects(path))
        AppendProject(lines, server, stored::JoinPath(path, child), child);
    // The ends of its children and of its files.
    lines << QString() << QString();
}

bool WriteLines(const QString& path, const QStringList& lines) {
    return bool(platform::ReplaceFile(path, (lines.join("\r\n") + "\r\n").toUtf8()));
}

}  // namespace

void RememberLogin(StandInServer& server, const QString& user) {
    const ServerOptions options = server.Options();
    const QStringList profile{server.Host(), QString::number(server.Port()), user, options.databases.first()};
    platform::SettingsFile settings("Telvaro", "Telvaro");
    settings.Write("Auto Connect", "on");
    settings.Write("Remember Password", "on");
    settings.Write("Last Server", server.Host());
    settings.Write("Connection0", profile.join('|'));
    settings.Write("Password0", Scramble(options.users.value(user.toLower())));
}

bool CacheProjectTree(StandInServer& server, const QString& workingFolder, const QString& selectedProject) {
    const ServerOptions options = server.Options();
    const QString alias = options.aliases.value(0).isEmpty() ? options.databases.first() : options.aliases.first();
    QStringList lines{"$$$Version 3.0$$$", selectedProject};
    AppendProject(lines, server, "$/", "$/", workingFolder);
    return platform::CreateFolderPath(CacheFolder()) &&
           WriteLines(CacheFolder() + "index.ryx", {alias, "database1.ryx"}) && WriteLines(CacheFilePath(), lines);
}

QString CacheFilePath() {
    return CacheFolder() + "database1.ryx";
}

}  // namespace test
