#include "client/workbench/commands/add_commands.h"

#include <optional>

#include <QDir>

#include "client/dialogs/controls/messages.h"
#include "client/dialogs/files/add_files_dlg.h"
#include "client/dialogs/files/comment_dlg.h"
#include "client/dialogs/projects/create_project_dlg.h"

namespace ryx {
namespace {

QString NameOf(const QString& localPath) {
    return QDir::cleanPath(localPath).section('/', -1);
}

}  // namespace

void AddCommands::OnCreateProject() {
    const QString parent = context_.selection().project;
    CCreateProjectDlg dialog(context_.window);
    if (!dialog.Run() || IsTaken(parent, dialog.Name())) return;
    session_.Send(requests::CreateProject(JoinDatabasePath(parent, dialog.Name()), dialog.Comment()));
}

void AddCommands::OnAddFiles() {
    const Selection selection = context_.selection();
    const CProjectRecord* record = session_.Tree().FindProjectItem(selection.project);
    if (!record) return;
    CAddFilesDlg dialog(selection.folder, record->FileNames(), context_.settings.Get(kFileTypes), context_.window);
    if (!dialog.Run()) return;

    const FilesToAdd& answer = dialog.Answer();
    const bool isFolder = answer.files.isEmpty();
    if (answer.checkOut && !EnsureFolderForCheckOut(selection.project)) return;
    if (isFolder && IsTaken(selection.project, NameOf(answer.folder))) return;

    const Options options{.comment = answer.comment, .recursive = answer.recursive, .checkOut = answer.checkOut};
    if (isFolder) AddFolder(answer.folder, selection.project, options);
    for (const QString& file : answer.files) AddFile(file, selection.project, options);
}

bool AddCommands::AddDropped(const QString& project, const QStringList& localPaths) {
    std::optional<Options> forFiles;
    std::optional<Options> forFolders;
    const auto ask = [&](CCommentDlg&& dialog, std::optional<Options>& options) {
        dialog.SetComment(forFiles.value_or(forFolders.value_or(Options())).comment);
        if (dialog.Run()) options = {.comment = dialog.Comment(), .recursive = dialog.Recursive()};
        return options.has_value();
    };

    for (const QString& path : localPaths) {
        if (platform::IsFolder(path)) {
            if (!forFolders && !ask(CAddFolderDlg(path, context_.window), forFolders)) break;
            AddFolder(path, project, *forFolders);
        } else {
            if (!forFiles && !ask(CCommentDlg(context_.window), forFiles)) break;
            AddFile(path, project, *forFiles);
        }
    }
    return forFiles || forFolders;
}

bool AddCommands::IsTaken(const QString& parent, const QString& name) {
    if (name.isEmpty() || !session_.Tree().FindProjectItem(JoinDatabasePath(parent, name))) return false;
    ShowMessage(context_.window, QObject::tr("%1 - already exists").arg(name));
    return true;
}

bool AddCommands::EnsureFolderForCheckOut(const QString& project) {
    if (context_.settings.Get(kDontReplaceLocalCopy) || !session_.Tree().GetProjectWorkingFolder(project).isEmpty()) {
        return true;
    }
    ShowMessage(context_.window, QObject::tr("You do not have a working folder set - please set one"));
    return context_.SetWorkingFolder(project);
}

void AddCommands::AddFile(const QString& localPath, const QString& project, const Options& options) {
    if (!CanName(localPath)) return;
    steps_.Add([=, this] {
        const auto upload = ReadUpload(session_.App(), localPath);
        if (!upload) return session_.User().ReportFailure(QObject::tr("Unable to open file:%1").arg(localPath));
        session_.Send(
            requests::AddFile(project, NameOf(localPath), *upload, options.comment, options.checkOut, Program::Client),
            {.sent = Fingerprint::Of(upload->contents)});
    });
}

// The server takes requests in order, so each project exists by the time its files arrive.
void AddCommands::AddFolder(const QString& folder, const QString& parent, const Options& options) {
    const QString project = JoinDatabasePath(parent, NameOf(folder));
    if (!CanName(folder)) return;
    steps_.Add([=, this] { session_.Send(requests::CreateProject(project, options.comment)); });

    const QDir dir(folder);
    if (!dir.isReadable()) session_.User().ReportFailure(QObject::tr("Unable to open file:%1").arg(folder));
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        AddFile(platform::JoinPath(folder, name), project, options);
    }
    if (!options.recursive) return;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        AddFolder(platform::JoinPath(folder, name), project, options);
    }
}

bool AddCommands::CanName(const QString& localPath) {
    if (IsSafeName(NameOf(localPath))) return true;
    session_.User().ReportFailure(QObject::tr("Unable to add File or Project: %1").arg(localPath));
    return false;
}

}  // namespace ryx
