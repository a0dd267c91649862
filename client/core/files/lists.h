#pragma once

#include "client/core/files/workspace.h"
#include "client/core/protocol/message.h"

// Replies that list projects or files, applied to the tree.
namespace ryx {

// False when the reply names no project.
bool ApplyProjectList(const Workspace& workspace, const CProtocolMessage& reply, const CProtocolMessage& request);

// Merges the list into the records of the request's project, whose files lie in `folder`. A refusal for want of
// permission counts as an empty list. A list that breaks off forgets no file. Does nothing for a project that is not
// in the tree.
void ApplyFileList(const Workspace& workspace, const CProtocolMessage& reply, const CProtocolMessage& request,
                   const QString& folder);

// Whether checksums could tell the version of any file in the project's working folder.
bool NeedsChecksums(const CProjectRecord& project);
bool HoldsAnyFile(const QString& folder);

void ReportUnsafeName(UserInterface& ui, const QString& name);
// Says why ParseFileReply refused the reply.
void ReportRefusedFileReply(UserInterface& ui, const CProtocolMessage& reply);

}  // namespace ryx
