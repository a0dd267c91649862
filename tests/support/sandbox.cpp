#include "tests/support/sandbox.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include <QDir>
#include <QFile>

#include "platform/files.h"
#include "tests/support/wait.h"

namespace test {
namespace {

// Sets the low word of this thread's effective capabilities, and returns the old one.
quint32 ExchangeCapabilities(quint32 effective) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    ::syscall(SYS_capget, &header, data);
    const quint32 previous = std::exchange(data[0].effective, effective);
    ::syscall(SYS_capset, &header, data);
    return previous;
}

}  // namespace

Sandbox::Sandbox()
    : root_(QDir::temp().filePath("telvaro-test-XXXXXX")), outerTemp_(qgetenv("TMPDIR")), outerPath_(qgetenv("PATH")) {
    if (!root_.isValid()) qFatal("Cannot create the sandbox");
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"},           {"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"},
        {"XDG_RUNTIME_DIR", "run"}, {"XDG_CACHE_HOME", "cache"},   {"TMPDIR", "tmp"},
    };
    for (const auto& [variable, name] : folders) {
        QDir(root_.path()).mkdir(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(root_.filePath(name)));
    }
    qputenv("PATH", QFile::encodeName(HomePath(".bin")) + ':' + outerPath_);
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(root_.filePath("no-bus")));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "GNOME_KEYRING_CONTROL",
                                 "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"}) {
        qunsetenv(variable);
    }
}

Sandbox::~Sandbox() {
    qputenv("TMPDIR", outerTemp_);
    qputenv("PATH", outerPath_);
}

QString HomePath(const QString& relative) {
    return relative.isEmpty() ? QDir::homePath() : QDir::home().filePath(relative);
}

QString WriteFile(const QString& path, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(path).path());
    std::ignore = platform::SetReadOnly(path, false);
    QFile file(path);
    EXPECT_TRUE(file.open(QFile::WriteOnly) && file.write(contents) == contents.size()) << path;
    return path;
}

QByteArray Contents(const QString& path) {
    return platform::ReadFile(path).value_or("<missing>");
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

FakeProgram::FakeProgram(const QString& name, const QByteArray& body) : path_(HomePath(".bin/" + name)) {
    WriteFile(path_, "#!/bin/sh\nfor a; do printf '%s\\0' \"$a\"; done > \"$0.$$\"\nmv \"$0.$$\" \"$0.args\"\n" + body);
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool FakeProgram::WasStarted() const {
    return QFile::exists(path_ + ".args");
}

QStringList FakeProgram::Arguments() const {
    EXPECT_TRUE(WaitUntil([this] { return WasStarted(); })) << path_ << " was never started";
    QStringList arguments = QString::fromUtf8(QByteArrayView(Contents(path_ + ".args"))).split(QChar(0));
    arguments.removeLast();
    return arguments;
}

FullDisk::FullDisk(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    const rlimit limit{bytes, previous_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
}

Unprivileged::Unprivileged() : previous_(ExchangeCapabilities(0)) {}

Unprivileged::~Unprivileged() {
    ExchangeCapabilities(previous_);
}

}  // namespace test
