#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QStringList>

#include "client/core/files/modified_files.h"
#include "scc/session/outcome.h"
#include "scc/session/reply_handler.h"
#include "scc/session/scc_session.h"

namespace scc {

// One of a command's files on its way through the command's steps.
struct FileTask : Subject {
    qsizetype index = 0;
    bool interrupted = false;  // The connection was lost during the step that it has come to.
};

// Takes each of the IDE's files through the same steps, inside one cache bracket. A step that is not done ends its
// file; Cancel ends them all. After a reconnect it goes on with the very step that was interrupted.
class FileBatch {
public:
    using Step = std::function<Outcome(FileTask&)>;
    enum class Paths { Files, Folders };

    FileBatch(CSccSession& session, const CSccContext& context, QStringList paths, Paths kind = Paths::Files);

    // The worst outcome of any file. Without a text there is no pop-up.
    Outcome Run(const QString& progressText, const std::vector<Step>& steps);

    // Steps, and parts of steps, that several commands share.
    Outcome RequireProject(const FileTask& task);
    // Settles the task's choice when its local copy is modified.
    Outcome AskAboutModifiedCopy(FileTask& task);
    // Unless the choice is to keep the copy.
    Outcome Fetch(const FileTask& task, int version = 0);
    Answer Send(const FileTask& task, const ryx::CProtocolMessage& request);
    Outcome ReportUnmapped(const QString& path);

private:
    Outcome Resume(const std::vector<Step>& steps);
    Outcome RunSteps(const std::vector<Step>& steps);
    std::optional<ryx::WorkingFile> Map(const QString& path) const;

    CSccSession& session_;
    const CSccContext& context_;
    QStringList paths_;
    Paths kind_;
    ryx::ModifiedFilePolicy policy_;
    FileTask task_;
    std::size_t step_ = 0;
    Outcome worst_ = Outcome::Done;
};

}  // namespace scc
