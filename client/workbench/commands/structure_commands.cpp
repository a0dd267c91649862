#include "client/workbench/commands/structure_commands.h"

#include "client/dialogs/controls/messages.h"
#include "client/dialogs/files/comment_dlg.h"
#include "client/dialogs/projects/delete_dlg.h"
#include "client/dialogs/projects/deploy_dlg.h"
#include "client/dialogs/projects/label_dlg.h"
#include "client/dialogs/projects/move_dlg.h"
#include "client/dialogs/projects/rename_dlg.h"
#include "client/dialogs/projects/share_dlg.h"
#include "client/workbench/commands/cookie_operation.h"

namespace ryx {

void StructureCommands::OnDelete() {
    const Selection selection = context_.selection();
    CDeleteDlg dialog(selection.project, selection.FilesActedOn(), context_.window);
    if (!dialog.Run()) return;
    const bool permanent = dialog.DestroyPermanently();
    const QString question =
        permanent ? QObject::tr("Destroy cannot be undone; information will be lost permanently!\nContinue Anyway?")
                  : QObject::tr("Delete all specified items?");
    if (!AskYesNo(context_.window, question, permanent ? QMessageBox::Warning : QMessageBox::Question)) return;

    for (const QString& item : dialog.Items()) {
        session_.Send(selection.tree ? requests::Delete(item, {}, permanent)
                                     : requests::Delete(selection.project, item, permanent));
    }
}

void StructureCommands::OnRename() {
    const Selection selection = context_.selection();
    const QString file = selection.FilesActedOn().value(0);
    CRenameDlg dialog(selection.tree ? SplitAtLastSeparator(selection.project).name : file, context_.window);
    if (!dialog.Run()) return;
    if (selection.tree && IsTaken(SplitAtLastSeparator(selection.project).parent, dialog.NewName(), selection.project))
        return;
    session_.Send(requests::Rename(selection.project, file, dialog.NewName()));
}

void StructureCommands::OnMove() {
    const Selection selection = context_.selection();
    if (!selection.tree && selection.files.isEmpty()) return;
    CMoveDlg dialog(session_.Tree(), selection.project, selection.FilesActedOn(), context_.window);
    if (!dialog.Run()) return;
    const QString target = dialog.Destination();
    if (selection.tree && IsTaken(target, SplitAtLastSeparator(selection.project).name, selection.project)) return;
    SendForEach(selection, CacheUse::Untouched,
                [&](const QString& file) { return requests::Move(selection.project, file, target); });
}

void StructureCommands::OnLabel() {
    const Selection selection = context_.selection();
    CLabelDlg dialog(context_.window);
    if (!dialog.Run()) return;
    SendForEach(selection, CacheUse::Untouched, [&](const QString& file) {
        return requests::Label(selection.project, file, dialog.LabelText(), dialog.Comment());
    });
}

void StructureCommands::OnShare() {
    const QString target = context_.selection().project;
    if (!context_.EnsureWorkingFolder(target)) return;

    auto* dialog = new CShareDlg(session_.Tree(), target, session_.App().capabilities.vss6Build, context_.window);
    QObject::connect(dialog, &CShareDlg::fileListNeeded,
                     [this](const QString& project) { session_.RequestFileList(project, false); });
    QObject::connect(dialog, &CShareDlg::shareFilesRequested, [=, this](const auto& files, bool branch) {
        context_.WhenReady([=, this] {
            const SharedPolicy policy = context_.NewPolicy();
            for (const ChosenFile& file : files) {
                session_.Send(requests::ShareFile(file.origin, file.name, target, branch), {.policy = policy});
            }
        });
    });
    QObject::connect(dialog, &CShareDlg::shareProjectRequested, [=, this](const QString& project, const auto& options) {
        context_.WhenReady([=, this] {
            // No reply names a shared project that holds no file.
            const auto showNewProjects = [=, this](const CProtocolMessage&) { session_.RequestProjectTree(target); };
            session_.Send(requests::ShareProject(project, target, options), {.onSuccess = showNewProjects});
        });
    });
    context_.dialogs.Show(Modeless::Share, dialog);
}

void StructureCommands::OnBranch() {
    const Selection selection = context_.selection();
    CCommentDlg dialog(
        selection.tree ? QObject::tr("Branch Project %1").arg(selection.project) : QObject::tr("Branch Comment"),
        selection.tree, context_.window);
    if (!dialog.Run()) return;

    const auto branch = [this, comment = dialog.Comment()](const WorkingFile& file) {
        return BranchFile(file, comment);
    };
    if (!selection.tree) return ForEachFile(session_, selection.project, selection.files, branch);
    const auto branchListed = [this, branch](const QString& project) { ForEachFile(session_, project, branch); };
    StartCookieOperation(session_, selection.project,
                         {.cookie = cookie::kBranchFiles, .recursive = dialog.Recursive(), .onFileList = branchListed});
}

void StructureCommands::OnWebDeploy() {
    const Selection selection = context_.selection();
    const CProjectRecord* record = session_.Tree().FindProjectItem(selection.project);
    if (!record || (!selection.tree && selection.files.isEmpty())) return;

    bool readOnly = false;
    if (!selection.tree || context_.ShowsOptions(kProjectDeployDialog)) {
        CDeployDlg dialog({.project = selection.project,
                           .directory = record->deployDirectory,
                           .forFiles = !selection.tree,
                           .shiftOnly = !context_.settings.Get(kProjectDeployDialog)},
                          context_.window);
        if (!dialog.Run()) return;
        context_.settings.Set(kProjectDeployDialog, !dialog.ShiftOnly());
        readOnly = !dialog.MakeWriteable();
    }
    SendForEach(selection, CacheUse::Load,
                [&](const QString& file) { return requests::Deploy(selection.project, file, readOnly); });
}

void StructureCommands::OnCloakProject() {
    const Selection selection = context_.selection();
    const BusyShare busy = session_.BeginBusy();
    CProjectRecord* record = session_.Tree().FindProjectItem(selection.project);
    if (!record) return;
    record->cloaked = !selection.cloaked;
    session_.Tree().NoteProjectChanged(selection.project);
}

void StructureCommands::SendForEach(const Selection& selection, CacheUse cache,
                                    const std::function<CProtocolMessage(const QString& file)>& request) {
    for (const QString& file : selection.tree ? QStringList{QString()} : selection.files) {
        session_.Send(request(file), {.cache = cache});
    }
}

// The server matches names ignoring case, and would refuse the name, or take the project for the other one.
bool StructureCommands::IsTaken(const QString& parent, const QString& name, const QString& project) {
    const CProjectRecord* other = session_.Tree().FindOtherChild(parent, name, project);
    if (!other) return false;
    ShowMessage(context_.window, QObject::tr("%1 - already exists").arg(other->GetProjectPath()));
    return true;
}

bool StructureCommands::BranchFile(const WorkingFile& file, const QString& comment) {
    const CFileRecord* record = session_.Files().Record(file);
    if (record && record->shared && session_.Send(requests::Branch(file.project, file.name, comment))) {
        session_.User().AddStatusLine(QObject::tr("Branching File: %1").arg(file.DatabasePath()));
    }
    return true;
}

}  // namespace ryx
