#pragma once

#include <QLatin1String>

// The vocabulary of the wire protocol.
namespace ryx {

enum class Code : int {
    // Requests.
    Login = 100,
    GetProjectTree = 101,
    GetFileList = 102,
    CreateProject = 103,
    AddFile = 104,
    GetFile = 105,
    CheckOutFile = 106,
    UndoCheckOut = 107,
    GetFileHistory = 108,
    Label = 109,
    CheckIn = 110,
    GetProject = 111,
    ReportCurrent = 112,
    Delete = 113,
    Rename = 114,
    CheckOutProject = 115,
    ShareFile = 116,
    GetProjectHistory = 117,
    Pin = 118,
    Unpin = 119,
    Deploy = 120,
    Branch = 121,
    SearchCheckOuts = 122,
    KeepAlive = 123,
    ChangePassword = 124,
    ShareProject = 125,
    GetProperties = 126,
    Recover = 127,
    Purge = 128,
    MoveProject = 129,
    MoveFile = 130,
    ListBugs = 131,
    UpdateBugs = 132,

    // Replies.
    Greeting = 200,
    ProjectTree = 201,
    FileList = 202,
    FileContents = 203,
    FileHistory = 204,
    FileVersion = 205,
    ProjectHistory = 206,
    CheckedOutFiles = 207,
    Properties = 208,
    Bugs = 209,
    SecurePort = 250,
    Success = 300,
    CheckedIn = 301,
    CheckOutUndone = 302,
    FileAdded = 303,
    CheckedOut = 304,

    // Refusals.
    Failed = 400,
    NoSuchItem = 401,
    NotLocked = 402,
    InvalidPassword = 403,
    MissingHeader = 404,
    InvalidLabel = 405,
    InvalidVersion = 406,
    NotUnderstood = 407,
    UnsupportedProtocol = 408,
    CannotAdd = 409,
    CannotLock = 410,
    NotAuthorized = 411,
    NoEncryptionKey = 413,
    InvalidEncryptionKey = 415,
    NoInitializationFile = 416,
    NoAutomationComponent = 417,
    NoEncryptionComponent = 418,
    CannotMerge = 419,
    DatabaseUnreachable = 420,
    PermissionDenied = 421,
    Pinned = 422,
    BugLoginNeeded = 423,
    NoBugTracker = 424,
    BugTrackerUnreachable = 425,
};

// Whether more replies to the same request follow this one.
bool StaysPending(Code request, Code reply);
// False for a refusal that ends the request, and for a reply that makes no sense as an answer to it.
bool CanAnswer(Code request, Code reply);

// The headers that more than one place writes or reads.
namespace header {
inline constexpr QLatin1String kBranchAfterShare("Branch After Share");
inline constexpr QLatin1String kClientCookie("Client-Cookie");
inline constexpr QLatin1String kContentLength("Content-Length");
inline constexpr QLatin1String kDate("Date");
inline constexpr QLatin1String kFile("File");
inline constexpr QLatin1String kIgnoreRemoteDates("Ignore-Remote-Dates");
inline constexpr QLatin1String kLabel("Label");
inline constexpr QLatin1String kLog("Log");
inline constexpr QLatin1String kModTime("Mod Time");
inline constexpr QLatin1String kMoveToProject("MoveTo-Project");
inline constexpr QLatin1String kName("Name");
inline constexpr QLatin1String kNewProjectName("New Project Name");
inline constexpr QLatin1String kOriginalSize("Original-Size");
inline constexpr QLatin1String kPassword("Password");
inline constexpr QLatin1String kProject("Project");
inline constexpr QLatin1String kProtocolVersion("Protocol-Version");
inline constexpr QLatin1String kRecursive("Recursive");
inline constexpr QLatin1String kSendChecksum("Send-Checksum");
inline constexpr QLatin1String kSendShareInfo("Send Share Info");
inline constexpr QLatin1String kShareProject("Share-Project");
inline constexpr QLatin1String kSupportPinStatus("Support-Pin-Status");
inline constexpr QLatin1String kUseCompression("Use-Compression");
inline constexpr QLatin1String kVersion("Version");
}  // namespace header

// The values of Client-Cookie, which name the step of an operation that a request belongs to.
namespace cookie {
inline constexpr QLatin1String kNewProject("New Project");
inline constexpr QLatin1String kUpdateProject("Update Project");
inline constexpr QLatin1String kFetchFiles("Fetch Files");
inline constexpr QLatin1String kFetchFilesWritable("Fetch Files Writable");
inline constexpr QLatin1String kFetchFilesDontOverwrite("Fetch Files Dont Overwrite");
inline constexpr QLatin1String kCheckoutFiles("Checkout Files");
inline constexpr QLatin1String kCheckinFiles("Checkin Files");
inline constexpr QLatin1String kUndoReplace("Undo Checkout Replace");
inline constexpr QLatin1String kUndoLeave("Undo Checkout Leave");
inline constexpr QLatin1String kUndoDelete("Undo Checkout Delete");
inline constexpr QLatin1String kProjectDiff("Project Diff");
inline constexpr QLatin1String kBranchFiles("Branch Files");
inline constexpr QLatin1String kSearchFiles("Search Files");
inline constexpr QLatin1String kMakeWritable("Make Writable");
inline constexpr QLatin1String kMakeReadonly("Make Readonly");
inline constexpr QLatin1String kEditFile("Edit File");
inline constexpr QLatin1String kEditFilesDontOverwrite("Edit Files Dont Overwrite");
inline constexpr QLatin1String kRemoveLocalCopy("Remove Local Copy");
}  // namespace cookie

}  // namespace ryx
