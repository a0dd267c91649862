#pragma once

#include <vector>

#include <QString>

#include "client/core/model/project_tree.h"
#include "scc/session/outcome.h"
#include "scc/session/scc_session.h"

namespace scc {

// The commands that show something of one file, and what their dialogs let the user do with it.
class Inspection {
public:
    Inspection(CSccSession& session, const CSccContext& context) : session_(session), context_(context) {}

    // A quick diff only tells whether the file differs.
    SCCRTN DiffFiles(const QString& path, bool quick);
    Outcome ShowHistory(const QString& path);
    Outcome ShowProperties(const QString& path);
    // Offers the list of the files that a get could not merge, from which they can be merged by hand. Outside the
    // global lock.
    void ReportMergeFailures(std::vector<ryx::FoundFile> files);

private:
    using Builder = ryx::CProtocolMessage (*)(const QString& project, const QString& file);

    Answer AskAbout(const QString& path, Builder request, ryx::WorkingFile& file);
    // With `right` as kNoVersion, against the working file. Version 0 is the latest.
    Outcome DiffVersions(const ryx::WorkingFile& file, int left, int right);
    // With kNoVersion, unpins. True once the server has done it.
    bool PinFile(const ryx::WorkingFile& file, int version);
    Outcome VisualMerge(const QString& databasePath);

    CSccSession& session_;
    const CSccContext& context_;
};

}  // namespace scc
