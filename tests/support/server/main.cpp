#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include "platform/folders.h"
#include "tests/support/server/client_home.h"
#include "tests/support/server/sample_database.h"
#include "tests/support/server/stand_in_server.h"

namespace {

constexpr int kUsageError = 2;

// Keeps this process and its children away from the user's own settings, caches and keyring.
void EnterHome(const QDir& home) {
    // Without this variable, the display's key would be looked for in the new home.
    if (!qEnvironmentVariableIsSet("XAUTHORITY")) {
        qputenv("XAUTHORITY", QFile::encodeName(QDir::home().filePath(".Xauthority")));
    }
    const QByteArray path = QFile::encodeName(home.absolutePath());
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null");
}

int Fail(const QString& text, int exitCode = 1) {
    std::fprintf(stderr, "sample_server: %s\n", qPrintable(text));
    return exitCode;
}

}  // namespace

// Serves the sample database for as long as a command runs, in a new home folder that is set up to log in to it.
int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) return Fail("usage: sample_server NEW_HOME COMMAND [ARGUMENT...]", kUsageError);
    const QDir home(arguments[1]);
    if (!home.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        return Fail(home.path() + " is not empty");

    test::StandInServer server({.databases = {"Sample"},
                                .users = {{"ann", "secret"}, {"bob", "secret"}, {"carol", "secret"}},
                                .logRequests = false});
    test::FillSampleDatabase(server);

    EnterHome(home);
    const QString workingFolder = home.absoluteFilePath("work");
    if (!platform::CreateFolderPath(workingFolder) ||
        !test::CacheProjectTree(server, workingFolder, "$/Ledger/Source")) {
        return Fail("cannot prepare " + home.path());
    }
    test::RememberLogin(server);
    std::printf(
        "Serving the sample database on %s:%d to ann, bob and carol (password \"secret\").\nWorking folder: %s\n",
        qPrintable(server.Host()), server.Port(), qPrintable(workingFolder));
    std::fflush(stdout);

    const int exitCode = QProcess::execute(arguments[2], arguments.mid(3));
    return exitCode >= 0 ? exitCode : Fail(arguments[2] + " could not be started, or crashed");
}
