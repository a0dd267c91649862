#pragma once

#include <sys/resource.h>

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/support/printers.h"

namespace test {

// Points the home, settings, data and temporary folders of this process and its children at a fresh folder, and cuts
// them off from the user's keyring and desktop. Every test runs inside one.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

private:
    QTemporaryDir root_;
    QByteArray outerTemp_;
    QByteArray outerPath_;
};

// A path inside the sandbox's home folder.
QString HomePath(const QString& relative = {});

// Writes in place, as an editor would, making the folder and clearing the read-only bit. Returns the path.
QString WriteFile(const QString& path, const QByteArray& contents);
// "<missing>" when the file cannot be read.
QByteArray Contents(const QString& path);
// The names in a folder, hidden ones included, sorted.
QStringList Entries(const QString& folder);

// A shell script on the sandbox's PATH that records its arguments and then runs `body`.
class FakeProgram {
public:
    explicit FakeProgram(const QString& name, const QByteArray& body = {});

    const QString& Path() const { return path_; }
    bool WasStarted() const;
    // Waits for the start. The arguments of the latest one.
    QStringList Arguments() const;

private:
    QString path_;
};

// While it lives, no file of this process grows beyond the given size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes);
    ~FullDisk();

private:
    rlimit previous_{};
};

// While it lives, file permissions bind this thread even when the tests run as root.
class Unprivileged {
public:
    Unprivileged();
    ~Unprivileged();

private:
    quint32 previous_;
};

}  // namespace test
