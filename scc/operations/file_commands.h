#pragma once

#include <cstdint>
#include <span>

#include <QStringList>

#include "client/core/protocol/requests.h"
#include "scc/operations/file_batch.h"
#include "scc/session/outcome.h"
#include "scc/session/scc_session.h"

namespace scc {

// The commands that change files, here or in the database. An object carries out one command on its paths.
class FileCommands {
public:
    FileCommands(CSccSession& session, const CSccContext& context, QStringList paths);

    Outcome GetDirectories(bool recursive);
    // Version 0 is the latest.
    Outcome GetFiles(int version = 0);
    Outcome CheckoutFiles();
    Outcome UncheckoutFiles();
    Outcome CheckinFiles(const QString& comment, bool keepCheckedOut);
    // With the flags of each file, or none at all.
    Outcome AddFiles(const QString& comment, std::span<const int32_t> flags);
    Outcome RemoveFiles();
    Outcome RenameFile(const QString& newPath);

private:
    QStringList ProjectsWorthListing() const;
    Outcome ConfirmCheckOutElsewhere(const FileTask& task, const QString& action);
    Outcome ConfirmBuildsOnLatest(const FileTask& task);
    // `failure` is told where no question can be shown.
    Outcome AskToProceed(const FileTask& task, const QString& warning, const QString& action, const QString& failure);
    Answer CheckIn(FileTask& task, const ryx::requests::CheckInOptions& options);
    Outcome RequireUnchangedOnServer(const FileTask& task);
    Outcome RequireOrCreateProject(const FileTask& task);
    Outcome Announce(const QString& action, const FileTask& task, const ryx::CProtocolMessage& request);
    bool IsOn(const ryx::Flag& setting) const { return session_.App().settings.Get(setting); }

    CSccSession& session_;
    ryx::Workspace& workspace_;
    const CSccContext& context_;
    QStringList paths_;
    FileBatch batch_;
    FileBatch::Step requireProject_;
    FileBatch::Step askAboutModifiedCopy_;
};

}  // namespace scc
