#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/core/files/completions.h"
#include "client/core/files/modified_files.h"
#include "client/core/files/workspace.h"
#include "client/core/jobs/merge_job.h"
#include "client/core/protocol/replies.h"
#include "scc/paths/path_mapping.h"
#include "scc/session/outcome.h"
#include "scc/session/scc_session.h"

namespace scc {

// What a request is about.
struct Subject {
    ryx::WorkingFile file;                          // With no name, a whole project and its folder.
    std::optional<ryx::ModifiedFileChoice> choice;  // What has been decided for its modified copy.
    ryx::Fingerprint sent;
};

// Carries out one request about working files: sends it, applies each reply to the records and the files, and then
// sends whatever follows from them. Use it inside the cache bracket.
class ReplyHandler {
public:
    ReplyHandler(CSccSession& session, ryx::ModifiedFilePolicy& policy, Subject subject);

    // The outcome is the worst of all its files and follow-ups.
    Answer Run(const ryx::CProtocolMessage& request);
    // Into the working folder. Version 0 is the latest.
    Outcome Fetch(int version = 0);

private:
    Outcome DispatchReply(const ryx::CProtocolMessage& reply, const ryx::CProtocolMessage& request);
    std::optional<ryx::WorkingFile> Locate(const ryx::FileReply& reply) const;
    PathMapping MappingBelowSubject(const QString& project) const;
    QString LocalName(const ryx::WorkingFile& file) const;
    Outcome OnFileContents(const ryx::WorkingFile& file, const ryx::FileReply& reply, bool isLatest);
    void OnFileVersion(const ryx::WorkingFile& file, const ryx::FileReply& reply, ryx::Code request);
    Outcome Merge(ryx::MergeJob& job);
    void NoteIdeProjectFile(const ryx::WorkingFile& file);

    CSccSession& session_;
    ryx::Workspace& workspace_;
    ryx::ModifiedFilePolicy& policy_;
    Subject subject_;
    // A request sent in the middle of a stream would take the stream's next reply for its own.
    std::vector<std::function<Outcome()>> followUps_;
};

// Fetches a file for a use outside the working folder. `use` is false when it has failed and said so.
Outcome GetVersionToTemp(CSccSession& session, const ryx::CProtocolMessage& request,
                         const std::function<bool(const ryx::FileReply&)>& use);

}  // namespace scc
