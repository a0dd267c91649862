#include "client/core/protocol/refusals.h"

#include <algorithm>

#include "client/core/protocol/wire_text.h"

namespace ryx {
namespace {

using enum Refusal::Kind;

struct Row {
    Code code;
    Refusal::Kind kind;
    const char* text;
    const char* providerText = text;
    QLatin1String subject = {};  // The request's header that stands for %1, where that is not its path.
};

constexpr char kInvalidLabel[] = "Invalid Label: %1";
constexpr char kInvalidVersion[] = "Invalid file version: %1";

constexpr Row kRefusals[] = {
    {Code::Failed, Item, "Operation failed - %1"},
    {Code::NoSuchItem, Item, "No such file or project: %1", ""},
    {Code::NotLocked, Item, "File or project not locked: %1", "File not locked: %1"},
    {Code::InvalidPassword, EndsSession, "Invalid password - login failed"},
    {Code::MissingHeader, Item, "Error in message format - missing header"},
    {Code::InvalidLabel, Item, kInvalidLabel, kInvalidLabel, header::kLabel},
    {Code::InvalidVersion, Item, kInvalidVersion, kInvalidVersion, header::kVersion},
    {Code::NotUnderstood, Item, "The server received an unrecognized message"},
    {Code::UnsupportedProtocol, EndsSession,
     "The client you are using has an invalid protocol version for this server"},
    {Code::CannotAdd, Item, "Unable to add File or Project: %1", "File or Project already exists: %1"},
    {Code::CannotLock, Item, "Unable to lock file: %1"},
    {Code::NotAuthorized, EndsSession, "You are not authorized to use this server"},
    {Code::NoEncryptionKey, EndsSession, "The server was unable to locate an encryption key"},
    {Code::InvalidEncryptionKey, EndsSession, "Invalid encryption key"},
    {Code::NoInitializationFile, EndsSession, "The server was unable to load the SourceSafe initialization file"},
    {Code::NoAutomationComponent, EndsSession, "The server was unable to locate the SourceSafe automation component"},
    {Code::NoEncryptionComponent, EndsSession, "The server was unable to locate the encryption component"},
    {Code::DatabaseUnreachable, EndsSession,
     "The server was unable to connect to the SourceSafe database.\n\n"
     "Check your server's log file for additional information.",
     "The server was unable to connect to the SourceSafe database.\n\n"
     "Please verify that SourceSafe was properly installed on the server machine."},
    {Code::PermissionDenied, Item, "Operation failed - You do not have the required permissions for %1",
     "Permission denied: %1"},
    {Code::Pinned, Item, "%1 is pinned to a specific version.", "File is pinned: %1"},
    {Code::NoBugTracker, Notice, "Bug Tracking is not configured on this server."},
    {Code::BugTrackerUnreachable, Notice, "The server was unable to communicate with the bug tracking system."},
};

// Two general refusals have a more exact meaning for one request each.
Code Interpret(Code reply, Code request) {
    if (reply == Code::Failed && request == Code::CheckOutProject) return Code::CannotLock;
    if (reply == Code::NotUnderstood && request == Code::Login) return Code::UnsupportedProtocol;
    return reply;
}

}  // namespace

std::optional<Refusal> DescribeRefusal(const CProtocolMessage& reply, const CProtocolMessage& request,
                                       Program program) {
    const Row* row = std::ranges::find(kRefusals, Interpret(reply.code, request.code), &Row::code);
    if (row == std::end(kRefusals)) return std::nullopt;
    if (row->code == Code::Failed && !reply.body.isEmpty()) return Refusal{Notice, DecodeWireText(reply.body)};

    QString text = program == Program::Provider ? row->providerText : row->text;
    return Refusal{row->kind,
                   text.replace("%1", row->subject.isEmpty() ? request.Path() : request.Value(row->subject))};
}

QString DescribeCheckInConflict(const QString& path, Program program) {
    const char* advice =
        program == Program::Provider ? " due to conflicts." : ".  To merge conflicts, go to Tools->Merge->Show Merge.";
    return "Check In failed for file: " + path + ".\n\nThe server was unable to perform an automatic merge" + advice +
           "\n\nWARNING: The next Check In operation performed on this file will overwrite the latest copy in VSS "
           "even if conflicts are not resolved.";
}

}  // namespace ryx
