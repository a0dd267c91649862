#pragma once

#include <vector>

#include "tests/support/server/server_database.h"
#include "tests/support/server/server_options.h"
#include "tests/support/server/wire.h"

namespace test {

// What the server remembers of one connection.
struct ServerSession {
    QString user;
    bool knownToBugTracker = false;
};

// Carries out one request. The caller holds the database's lock.
class Responder {
public:
    using Replies = std::vector<WireMessage>;

    Responder(ServerDatabase& database, ServerOptions& options, ServerSession& session, const WireMessage& request)
        : database_(database), options_(options), session_(session), request_(request) {}

    static QByteArray Greeting(const ServerOptions& options);
    Replies Answer();

private:
    enum Code {
        kGreeting = 200,
        kTree = 201,
        kFileList = 202,
        kFile = 203,
        kFileHistory = 204,
        kProjectHistory = 206,
        kCheckouts = 207,
        kProperties = 208,
        kBugs = 209,
        kSuccess = 300,
        kCheckedIn = 301,
        kUndone = 302,
        kAdded = 303,
        kCheckedOut = 304,
        kMergeNeeded = 419,
    };

    // A handler that adds no reply has succeeded.
    void Dispatch();
    void LogIn();
    void CreateProject();
    void AddFile();
    void GetFile();
    void GetProject();
    void CheckOutFile();
    void CheckOutProject();
    void UndoCheckOut();
    void CheckIn();
    void Delete();
    void ShareFile();
    void ShareProject();
    void Deploy();
    void UpdateBugs();

    // In responder_reports.cpp.
    void ListTree();
    void ListFiles();
    void ListFileHistory();
    void ListProjectHistory();
    void ListCheckouts();
    void ListBugs();
    void DescribeFile();
    void DescribeProject();

    QString Required(QAnyStringView name) const;
    QString Log() const { return request_.Header(u"Log"); }
    bool NamesFile() const { return !request_.Header(u"File").isEmpty(); }
    // Requests about a deleted item name the root first and then the item's project, which this gives.
    QString ProjectPath() const;
    // The path that the request names, whether or not there is such an item.
    QString Path() const;
    // The same, for a file or project that must exist.
    QString ItemPath() const;
    stored::Project& NamedProject() const;
    stored::Link& NamedFile() const;
    // The named project and, for a recursive request, all below it that the user may read.
    std::vector<stored::Project*> NamedProjects() const;
    void RequireBugTracker();

    bool MayCheckOut(const stored::Link& link) const;
    // The check-out that a client is told of: the user's own before any other.
    const stored::Checkout* ShownCheckout(const stored::Link& link) const;
    void TakeModifiedTime(const stored::Link& link) const;
    void ShareInto(const stored::Link& link, const QString& project);

    WireMessage& Reply(Code code) { return replies_.emplace_back(WireMessage{.code = code}); }
    WireMessage& ReplyAbout(Code code, const stored::Link& link, int version);
    void SendFile(const stored::Link& link, int version);

    ServerDatabase& database_;
    ServerOptions& options_;
    ServerSession& session_;
    const WireMessage& request_;
    Replies replies_;
};

}  // namespace test
