#pragma once

#include <QProcess>

namespace test {

// A real, unlocked keyring on a session bus of its own, inside the sandbox. A process stays bound to the first bus
// that it meets, so a test that uses this needs a process to itself, as CTest gives it.
class KeyringDaemon {
public:
    KeyringDaemon();
    ~KeyringDaemon();

private:
    QProcess bus_;
    QProcess keyring_;
};

}  // namespace test
