#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include <QDateTime>
#include <QStringList>

#include "tests/support/server/items.h"

namespace test {

struct ServerBug {
    int id = 0;
    QString description;
    QString details;
    QString category;
    QString type;
    QString version;
    QString project;
    QString priority;
    QString milestone = "(None)";
    QString platform;
    QString reporter;
    QString assignee;
    QString createdOn;
    QString lastModified;
    QString timeEstimate;

    // What clients have done to it.
    bool resolved = false;
    int updates = 0;
    QStringList comments;
    QStringList files;
};

// Why something cannot be done: a client gets it as an error reply, and a test that seeds wrongly fails with it.
struct Refusal : std::runtime_error {
    enum Code {
        Failed = 400,
        NoSuchItem = 401,
        NotLocked = 402,
        WrongPassword = 403,
        MissingHeader = 404,
        InvalidLabel = 405,
        InvalidVersion = 406,
        NotUnderstood = 407,
        WrongProtocol = 408,
        CannotAdd = 409,
        CannotLock = 410,
        NotAuthorised = 411,
        NoDatabase = 420,
        Denied = 421,
        Pinned = 422,
        BugLoginNeeded = 423,
        NoBugTracker = 424,
    };

    // Only a client that gets `Failed` is told the text.
    explicit Refusal(Code code, const QString& text = {});

    Code code;
    QString text;
};

// The stand-in's contents. Paths are "$/Project/file" and compare ignoring case. Any thread may call anything.
class ServerDatabase {
public:
    ServerDatabase();

    // Dates whatever is done from now on. With an invalid time, as at first, the system's clock does.
    void SetTime(const QDateTime& time);

    // These two make any missing project on the way.
    void AddProject(const QString& path, const QString& user = "ann", const QString& comment = {});
    void AddFile(const QString& path, const QByteArray& contents, const QString& user = "ann",
                 const QString& comment = {});

    // These two heed no other user's check-out. A check-in needs none, and ends the user's own.
    void CheckOut(const QString& path, const QString& user = "ann", const QString& comment = {});
    void CheckIn(const QString& path, const QByteArray& contents, const QString& user = "bob",
                 const QString& comment = {});
    void UndoCheckOut(const QString& path, const QString& user = "ann");

    void Share(const QString& path, const QString& project, const QString& user = "ann");
    void Branch(const QString& path, const QString& user = "ann", const QString& comment = {});
    void Pin(const QString& path, int version);
    void Unpin(const QString& path);

    // For files and projects alike.
    void Label(const QString& path, const QString& label, const QString& user = "ann", const QString& comment = {});
    void Rename(const QString& path, const QString& name, const QString& user = "ann");
    void Move(const QString& path, const QString& project, const QString& user = "ann");
    void Delete(const QString& path, const QString& user = "ann");
    void Recover(const QString& path, const QString& user = "ann");
    void Purge(const QString& path, const QString& user = "ann");
    // Requests about the item, or about anything below it, are answered with 421.
    void Deny(const QString& path);
    void Allow(const QString& path);

    void SetDeployDirectory(const QString& project, const QString& directory);
    void AddBug(const ServerBug& bug);

    bool Exists(const QString& path);
    bool IsDeleted(const QString& path);
    // Names, sorted ignoring case.
    QStringList Files(const QString& project);
    QStringList Projects(const QString& project);
    QString DeployDirectory(const QString& project);

    // The latest version, pinned or not; 0 when there is no such file.
    int Version(const QString& path);
    // Version 0 is the latest. "<missing>" when there is no such file or version.
    QByteArray Contents(const QString& path, int version = 0);
    QString Comment(const QString& path, int version = 0);
    // The users who have the file checked out.
    QStringList Holders(const QString& path);
    // The paths of the projects that share the file.
    QStringList Links(const QString& path);
    // 0 when the file is not pinned.
    int PinnedVersion(const QString& path);
    // The item's own labels, oldest first.
    QStringList Labels(const QString& path);
    // The paths that clients have deployed, in order.
    QStringList Deployed();
    ServerBug Bug(int id);

protected:
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(mutex_); }

private:
    friend class Responder;

    // Where a path leads: a name in a project, taken or not.
    struct Place {
        stored::Project* project = nullptr;
        QString name;
    };

    // The Find functions give null where the Get functions refuse.
    stored::Project* FindProject(const QString& path);
    stored::Link* FindFile(const QString& path);
    Place FindPlace(const QString& path);
    stored::Project& GetProject(const QString& path);
    stored::Link& GetFile(const QString& path);
    Place GetPlace(const QString& path);
    const stored::Revision* FindRevision(const QString& path, int version);
    ServerBug& GetBug(int id);

    stored::Project& MakeProjects(const QStringList& names, const QString& user, const QString& comment);
    void Relocate(const Place& from, const Place& to);
    bool IsDenied(const QString& path) const;
    stored::Event NewEvent(const QString& user, const QString& action, const QString& comment = {});

    std::recursive_mutex mutex_;
    // The root comes first. A project stays here for good, so that check-outs can point at it.
    std::deque<stored::Project> projects_;
    QStringList denied_;
    QStringList deployed_;
    std::vector<ServerBug> bugs_;
    QDateTime time_;
    qint64 sequence_ = 0;
};

}  // namespace test
