#include "tests/support/keyring_daemon.h"

#include <csignal>

#include "tests/support/sandbox.h"
#include "tests/support/wait.h"

namespace test {
namespace {

// A bus that starts no services by itself.
constexpr char kBusConfiguration[] = R"(<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>)";

bool KeyringAnswers() {
    QProcess query;
    query.start("dbus-send",
                {"--session", "--print-reply", "--dest=org.freedesktop.secrets", "/org/freedesktop/secrets",
                 "org.freedesktop.Secret.Service.ReadAlias", "string:default"});
    return query.waitForFinished() && query.readAllStandardOutput().contains("login");
}

}  // namespace

KeyringDaemon::KeyringDaemon() {
    bus_.start("dbus-daemon",
               {"--print-address", "--config-file", WriteFile(HomePath(".bus.conf"), kBusConfiguration)});
    EXPECT_TRUE(bus_.waitForReadyRead());
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.readLine().trimmed());

    keyring_.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
    keyring_.write("sandbox");
    keyring_.closeWriteChannel();
    EXPECT_TRUE(WaitUntil(KeyringAnswers));
}

KeyringDaemon::~KeyringDaemon() {
    // GLib ends a process whose session bus goes away.
    std::signal(SIGTERM, SIG_IGN);
    for (QProcess* process : {&keyring_, &bus_}) {
        process->terminate();
        process->waitForFinished();
    }
}

}  // namespace test
