#pragma once

#include <optional>
#include <vector>

#include "client/core/protocol/bug_update.h"
#include "client/core/protocol/message.h"
#include "client/core/settings/app.h"
#include "client/core/settings/modified_file_choice.h"
#include "client/core/times.h"

// One builder for each request. An empty file name means the project itself, and an empty comment, cookie or date
// leaves its header out.
namespace ryx::requests {

CProtocolMessage Login(const QString& database, const QString& userName, const QString& password);
CProtocolMessage KeepAlive();
CProtocolMessage ChangePassword(const QString& password);

CProtocolMessage GetProjectTree(const QString& project, QLatin1String cookie);

struct FileListOptions {
    QString cookie;
    bool remoteDates = false;
    bool shareInfo = false;
    bool checksums = false;
    bool supportPins = true;
    bool pins = false;
};
// What the client's settings and its server call for.
FileListOptions ClientFileListOptions(const CRyxApp& app, const QString& cookie = {});
CProtocolMessage GetFileList(const QString& project, const FileListOptions& options);

// Marks a version that is fetched as one input of a merge.
enum class MergeInput { None, AutomaticBaseline, VisualBaseline, VisualLatest };

struct GetFileOptions {
    bool checkoutProject = true;  // Ask where the file is checked out. Of no use for a temporary copy.
    bool modTime = false;         // See WantsModTime.
    QString cookie;
    int version = 0;  // 0 for the latest.
    std::optional<ModifiedFileChoice> modifiedFile;
    MergeInput mergeInput = MergeInput::None;
};
bool WantsModTime(const Settings& settings);
CProtocolMessage GetFile(const QString& project, const QString& file, const GetFileOptions& options = {});
CProtocolMessage ReportCurrent(const QString& project, const QString& file);

struct GetProjectOptions {
    QString cookie;
    bool checkoutProject = false;
    QString label;
    bool ignoreRemoteDates = false;
    bool recursive = false;
};
CProtocolMessage GetProject(const QString& project, const GetProjectOptions& options);

CProtocolMessage CheckOutProject(const QString& project, const QString& cookie);
CProtocolMessage CheckOutFile(const QString& project, const QString& file, const QString& cookie = {});
CProtocolMessage UndoCheckOut(const QString& project, const QString& file);

struct Upload {
    QByteArray contents;
    std::optional<Time> modified;
    bool compress = false;
};
struct CheckInOptions {
    QString comment;
    bool keepCheckedOut = false;
    bool removeLocalCopy = false;
};
CProtocolMessage CheckIn(const QString& project, const QString& file, const Upload& upload,
                         const CheckInOptions& options);
// The client and the provider ask in different ways to keep the file checked out.
CProtocolMessage AddFile(const QString& project, const QString& file, const Upload& upload, const QString& comment,
                         bool checkOut, Program program);

CProtocolMessage CreateProject(const QString& project, const QString& comment = {});
CProtocolMessage Delete(const QString& project, const QString& file, bool permanent);
CProtocolMessage Rename(const QString& project, const QString& file, const QString& newName);
CProtocolMessage Move(const QString& project, const QString& file, const QString& target);
CProtocolMessage Label(const QString& project, const QString& file, const QString& label, const QString& comment);
CProtocolMessage Branch(const QString& project, const QString& file, const QString& comment);
CProtocolMessage Deploy(const QString& project, const QString& file, bool readOnly);
CProtocolMessage Pin(const QString& project, const QString& file, int version);
CProtocolMessage Unpin(const QString& project, const QString& file);
CProtocolMessage Recover(const QString& project, const QString& file);
CProtocolMessage Purge(const QString& project, const QString& file);

CProtocolMessage ShareFile(const QString& project, const QString& file, const QString& target, bool branch);
struct ShareProjectOptions {
    QString newName;  // Empty to keep the name.
    bool branch = false;
    bool recursive = false;
};
CProtocolMessage ShareProject(const QString& project, const QString& target, const ShareProjectOptions& options);

CProtocolMessage GetFileHistory(const QString& project, const QString& file);
struct ProjectHistoryOptions {
    bool recursive = false;
    bool includeFiles = false;
    QString fromDate;
    QString toDate;
};
CProtocolMessage GetProjectHistory(const QString& project, const ProjectHistoryOptions& options);
CProtocolMessage GetProperties(const QString& project, const QString& file);
// With no user, the check-outs of all users.
CProtocolMessage SearchCheckOuts(const QString& project, bool recursive, const std::optional<QString>& user);

struct CheckedInFile {
    QString path;
    int version = 0;
};
CProtocolMessage ListBugs();
CProtocolMessage UpdateBugs(const BugUpdate& update, const QString& comment,
                            const std::vector<CheckedInFile>& files = {});
CProtocolMessage WithBugTrackingLogin(CProtocolMessage request, const BugTrackingLogin& login);

}  // namespace ryx::requests
