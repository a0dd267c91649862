#pragma once

#include <optional>

#include "client/core/files/modified_files.h"
#include "client/core/protocol/replies.h"
#include "client/core/protocol/requests.h"

// What the server's confirmation of a change means for the record and the local copy.
namespace ryx {

// Tells later whether a local file still holds what was sent.
struct Fingerprint {
    qsizetype size = -1;
    std::size_t hash = 0;

    static Fingerprint Of(QByteArrayView contents) { return {contents.size(), qHash(contents)}; }
    bool operator==(const Fingerprint&) const = default;
};

// Nothing when the file cannot be read.
std::optional<requests::Upload> ReadUpload(const CRyxApp& app, const QString& path);

struct SentFile {
    Fingerprint fingerprint;
    bool leaveWritable = false;  // Even when it is no longer checked out here.
    bool removeLocalCopy = false;
};
// A local copy that has been edited since it was sent is not overwritten, removed or recorded as clean.
void CompleteCheckIn(const Workspace& workspace, const WorkingFile& file, const FileReply& reply, const SentFile& sent);
void CompleteAdd(const Workspace& workspace, const WorkingFile& file, const FileReply& reply, const SentFile& sent);

void CompleteCheckOut(const Workspace& workspace, const WorkingFile& file, const FileReply& reply);
void CompleteUndoCheckOut(const Workspace& workspace, const WorkingFile& file, const FileReply& reply,
                          bool leaveWritable);

// Takes the reply's version and date as the file's latest. True when the local copy is of another version.
bool NoteRemoteVersion(const Workspace& workspace, const WorkingFile& file, const FileReply& reply);

// After a pin to `version`, or with kNoVersion an unpin. Asks before a modified copy is to be lost.
FetchDecision CompletePin(const Workspace& workspace, const WorkingFile& file, const FileReply& reply, int version);

// These take the request, and apply to a file or a project as it says.
void CompleteDelete(const Workspace& workspace, const CProtocolMessage& request);
void CompleteRename(const Workspace& workspace, const CProtocolMessage& request);

}  // namespace ryx
