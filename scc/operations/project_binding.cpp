#include "scc/operations/project_binding.h"

#include <QDir>

#include "client/core/model/database_path.h"
#include "client/core/text.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "scc/dialogs/project_browse_dlg.h"
#include "scc/host/host_application.h"

namespace scc {
namespace {

// An IDE may store a project's name in quotes, with more behind them.
QString Unquoted(const QString& name) {
    if (!name.contains('"')) return name;
    return name.count('"') > 1 ? name.section('"', 1, 1) : QString();
}

}  // namespace

SCCRTN ProjectBinding::OpenProject(const QString& folder, const QString& auxPath, int32_t flags,
                                   SccTextOutProc textOut) {
    if (!folder.startsWith('/')) return SCC_E_INVALIDFILEPATH;
    const QString named = Unquoted(project_.Text());
    const PathMapping mapping{ryx::NormalizeDatabasePath(named), QDir::cleanPath(folder)};
    const bool createIfNew = flags & SCC_OP_CREATEIFNEW;
    // A name that the server cannot know is never sent, but the IDE still hears of a failed connection first.
    const bool isDatabasePath = ryx::IsSafeDatabasePath(mapping.project);
    if (!isDatabasePath && (flags & SCC_OP_SILENTOPEN) && !createIfNew) return SCC_E_UNKNOWNPROJECT;

    SCCRTN result = Connect(auxPath);
    if (result == SCC_OK && !isDatabasePath) result = createIfNew ? SCC_E_COULDNOTCREATEPROJECT : SCC_E_UNKNOWNPROJECT;
    if (result == SCC_OK) result = FindOrCreate(mapping, createIfNew);
    if (result != SCC_OK) return Abandon(result);
    if (mapping.project != named) project_.Write(mapping.project);
    static_cast<PathMapping&>(context_) = mapping;
    session_.AddOpenProject(context_, textOut);
    user_.Write(UserName());
    return SCC_OK;
}

SCCRTN ProjectBinding::GetProjPath(TextBuffer folder, TextBuffer auxPath, bool mayChangeFolder, bool& isNew) {
    PathMapping choice{NameOf(Unquoted(project_.Text())), folder.Text()};
    SCCRTN result = Connect(auxPath.Text());
    // The IDE learns where it is connected even when the user goes on to cancel.
    if (result == SCC_OK && auxPath.Fits(session_.Server().AuxPath())) auxPath.Write(session_.Server().AuxPath());
    if (result == SCC_OK) result = Browse(choice, mayChangeFolder, isNew);
    if (result != SCC_OK) return Abandon(result);

    const QString aux = session_.Server().AuxPath();
    if (!Fits(project_, choice.project) || !Fits(folder, choice.folder) || !Fits(auxPath, aux)) {
        return Abandon(SCC_E_NONSPECIFICERROR);
    }
    user_.Write(UserName());
    project_.Write(choice.project);
    folder.Write(choice.folder);
    auxPath.Write(aux);
    isNew = !session_.Tree().FindProjectItem(choice.project);
    return SCC_OK;
}

SCCRTN ProjectBinding::Connect(const QString& auxPath) {
    session_.Server().Bind(Binding::Parse(auxPath, user_.Text()));
    const SCCRTN result = session_.Connect();
    return result == SCC_OK && !Fits(user_, UserName()) ? SCC_E_NONSPECIFICERROR : result;
}

SCCRTN ProjectBinding::FindOrCreate(const PathMapping& mapping, bool createIfNew) {
    const ryx::BusyShare busy = session_.BeginCacheAccess();
    const Answer list = session_.RefreshFileList(mapping.project);
    if (list.FoundNothing() && createIfNew) {
        const Outcome created = session_.CreateProject(mapping.project);
        if (created != Outcome::Done)
            return created == Outcome::Lost ? SCC_E_ACCESSFAILURE : SCC_E_COULDNOTCREATEPROJECT;
        project_.Write(mapping.project);
    } else if (!list.Succeeded()) {
        return list.outcome == Outcome::Lost ? SCC_E_ACCESSFAILURE : SCC_E_UNKNOWNPROJECT;
    }
    if (!session_.Tree().FindProjectItem(mapping.project)) return SCC_E_INITIALIZEFAILED;
    session_.Tree().SetWorkingFolder(mapping.project, mapping.folder);
    return SCC_OK;
}

SCCRTN ProjectBinding::Browse(PathMapping& choice, bool mayChangeFolder, bool mayNameProject) {
    if (!CanShowWindows()) return SCC_E_CONNECTIONFAILURE;
    CProjectBrowseDlg dialog(session_.Tree(), {choice.project, choice.folder, mayNameProject, mayChangeFolder},
                             DialogParent());
    QObject::connect(&dialog, &CProjectBrowseDlg::refreshRequested, [this] {
        if (session_.OpenProjectTree(true) == Outcome::Done) return;
        session_.User().ShowMessage("Project tree update failed.", ryx::Severity::Error);
    });
    if (!dialog.Run()) return SCC_E_CONNECTIONFAILURE;

    choice.project = dialog.Project();
    if (!mayChangeFolder) return SCC_OK;
    const QString folder = dialog.Folder();
    if (!folder.isEmpty() && folder != choice.folder && !EnsureFolder(folder)) return SCC_E_ACCESSFAILURE;
    choice.folder = folder.isEmpty() ? session_.Tree().ResolveProjectItem(choice.project) : folder;
    return SCC_OK;
}

bool ProjectBinding::EnsureFolder(const QString& folder) {
    if (platform::IsFolder(folder)) return true;
    if (!session_.User().Confirm(folder + ": Directory doesn't exist.  Create it?", QMessageBox::Question,
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        return false;
    }
    if (platform::CreateFolderPath(folder)) return true;
    session_.User().ShowMessage(folder + ": Unable to create directory.", ryx::Severity::Plain);
    return false;
}

bool ProjectBinding::Fits(const TextBuffer& buffer, const QString& text) {
    if (!buffer.Fits(text)) session_.User().ShowMessage("Too long for the IDE: " + text, ryx::Severity::Error);
    return buffer.Fits(text);
}

// The IDE's own spelling stands.
QString ProjectBinding::UserName() const {
    const QString& loggedIn = session_.Server().Credentials().userName;
    return ryx::EqualsIgnoringCase(user_.Text(), loggedIn) ? user_.Text() : loggedIn;
}

SCCRTN ProjectBinding::Abandon(SCCRTN result) {
    session_.DisconnectIfUnused();
    return result;
}

}  // namespace scc
