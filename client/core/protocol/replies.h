#pragma once

#include <optional>
#include <vector>

#include <QStringList>

#include "client/core/model/project_tree.h"
#include "client/core/protocol/message.h"
#include "client/core/settings/app.h"
#include "client/core/times.h"

// What replies carry, read into values. A body that ends early gives the entries that are whole.
namespace ryx {

struct DatabaseEntry {
    QString name;
    QString alias;  // The name itself where the server gave none.

    bool operator==(const DatabaseEntry&) const = default;
};
std::vector<DatabaseEntry> ParseDatabases(const CProtocolMessage& greeting);

// Takes in what the greeting says of the protocol. False when it names no version.
[[nodiscard]] bool ApplyGreeting(const CProtocolMessage& greeting, ServerCapabilities& capabilities);
void ApplyLoginReply(const CProtocolMessage& reply, ServerCapabilities& capabilities);
inline constexpr char kInvalidServerProtocol[] =
    "The server you are connecting to has an invalid protocol version for this client";

struct ProjectList {
    ProjectOutline outline;
    QStringList refusedNames;  // Left out, with all below them, as unsafe or too deep.
    bool complete = true;      // False when the body ends before its levels are closed: it says nothing of the rest.
};
// Nothing when the body names no project at all. `depth` is that of the project asked for.
std::optional<ProjectList> ParseProjectList(QByteArrayView body, int depth);

struct FileListEntry {
    CFileRecord record;  // Its remote half.
    std::optional<quint32> checksum;
};
struct FileList {
    std::vector<FileListEntry> entries;
    bool pins = false;     // Whether the entries tell their pins.
    bool complete = true;  // False when the body breaks off inside an entry, which says nothing of the files after it.
};
FileList ParseFileList(const CProtocolMessage& reply, const CProtocolMessage& request);

// What a reply says of one file.
struct FileReply {
    QString project;
    QString name;
    std::optional<int> version;
    std::optional<Time> date;
    std::optional<Time> modTime;
    QString lockedBy;
    QString lockedProject;
    QByteArray contents;
};
// A version is a whole number of at least 1. Nothing for any other text.
std::optional<int> ParseVersion(QStringView text);

// A name that the reply lacks comes from the request. Nothing when a name could lead out of a folder, when the version
// is no version, or
// when the reply names a file that the request did not ask for: another file than the one asked for, a file beside the
// project asked for whole (or beside its subprojects, when asked for recursively), or outside what a share makes.
std::optional<FileReply> ParseFileReply(const CProtocolMessage& reply, const CProtocolMessage& request);

struct HistoryEntry {
    QString name;  // The version, in a file's history. Empty for a label.
    QString user;
    QString date;     // As the server wrote it.
    QString comment;  // Or else the label's comment. Lines end in a lone CR.
    QString label;
    QString action;
};
std::vector<HistoryEntry> ParseHistory(QByteArrayView body, bool withLabelComments);

std::vector<FoundFile> ParseCheckedOutFiles(QByteArrayView body);

struct CheckOutEntry {
    QString user;
    int version = 0;
    std::optional<Time> date;
    QString project;
    QString comment;
};

struct LocalCopyProperties {
    int version = kNoVersion;
    Time date;
    qint64 size = 0;
    bool modified = false;
};

struct ItemProperties {
    QString project;
    QString file;  // Empty for a project.
    QString version;
    std::optional<Time> date;

    // Of a file.
    QString type;
    QString size;
    std::vector<CheckOutEntry> checkOuts;
    QStringList links;
    std::optional<LocalCopyProperties> local;

    // Of a project.
    int files = 0;
    int deletedFiles = 0;
    int projects = 0;
    int deletedProjects = 0;
    QStringList deletedItems;  // A subproject's name begins with '$'.
    bool cloaked = false;
};
// Adds what only this side knows, from the tree and from the file in `folder`.
ItemProperties ParseProperties(const CProtocolMessage& reply, const CProtocolMessage& request, const ProjectTree& tree,
                               const QString& folder);

struct BugRecord {
    QString id;
    QString description;
    QString details;
    QString category;
    QString type;
    QString version;
    QString project;
    QString priority;
    QString milestone;
    QString platform;
    QString reporter;
    QString assignee;
    QString createdOn;
    QString lastModified;
    QString timeEstimate;
};
std::vector<BugRecord> ParseBugs(QByteArrayView body);

}  // namespace ryx
