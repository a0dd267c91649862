#include "client/workbench/commands/search_commands.h"

#include <algorithm>

#include "client/workbench/commands/cookie_operation.h"

namespace ryx {

void SearchCommands::OnStatusSearch() {
    const QString selected = context_.selection().project;
    CStatusSearchDlg dialog(session_.Login().userName, context_.window);
    if (!dialog.Run()) return;
    const StatusSearch search = dialog.Search();
    const QString project = search.allProjects ? kRootPath : selected;
    search.statusWord == status::kCheckedOut ? SearchCheckOuts(project, search) : SearchRecords(project, search);
}

void SearchCommands::ShowResults(std::vector<FoundFile> files, const QString& statusWord) {
    auto* dialog = new CSearchResultsDlg({std::move(files), statusWord, session_.Login().userName}, session_.Tree(),
                                         order_, Program::Client, context_.window);
    QObject::connect(dialog, &CSearchResultsDlg::actionRequested,
                     [this, shown = QPointer(dialog)](Action action, const QStringList& paths) {
                         context_.WhenReady([=, this] { Act(action, paths, shown); });
                     });
    context_.dialogs.Show(Modeless::SearchResults, dialog);
}

void SearchCommands::SearchCheckOuts(const QString& project, const StatusSearch& search) {
    const auto user = search.user.isEmpty() ? std::nullopt : std::optional(search.user);
    const auto show = [this](const CProtocolMessage& reply) {
        ShowResults(ParseCheckedOutFiles(reply.body), status::kCheckedOut);
    };
    session_.Send(requests::SearchCheckOuts(project, search.recursive, user), {.onSuccess = show});
}

void SearchCommands::SearchRecords(const QString& project, const StatusSearch& search) {
    if (search.refreshFirst) {
        const QString step = cookie::kSearchFiles + search.statusWord + project + (search.recursive ? "Recursive" : "");
        ContinueCookieOperation(session_, project, {.cookie = step, .recursive = search.recursive});
    }
    session_.WhenIdle([=, this] {
        const QString& user = session_.Login().userName;
        ShowResults(session_.Tree().CollectFilesByStatus(project, search.recursive, user, search.statusWord),
                    search.statusWord);
    });
}

void SearchCommands::Act(Action action, const QStringList& paths, const QPointer<CSearchResultsDlg>& dialog) {
    const WorkingFile first = Locate(paths.first());
    const auto removeRows = [=] {
        if (dialog) dialog->RemoveFiles(paths);
    };
    switch (action) {
        case Action::View: return actors_.view.ViewFile(first);
        case Action::ShowDifferences: return actors_.compare.ShowDifferences(first.project, first.name);
        case Action::ShowMerge: return actors_.compare.ShowMergeForFile(first);
        case Action::ShowHistory: return actors_.history.ShowFileHistory(first.project, first.name);
        case Action::CheckIn: return actors_.checkIn.CheckInFoundFiles(paths, removeRows);
        case Action::Get: ForEach(paths, &SearchCommands::Get); return;
        case Action::CheckOut:
            if (ForEach(paths, &SearchCommands::CheckOut) && dialog && dialog->IsSearchFor(status::kRenegade))
                removeRows();
            return;
        case Action::UndoCheckOut:
            if (ForEach(paths, &SearchCommands::UndoCheckOut)) removeRows();
            return;
    }
}

WorkingFile SearchCommands::Locate(const QString& path) const {
    const auto [project, name] = SplitAtLastSeparator(path);
    return session_.Locate(project, name);
}

bool SearchCommands::ForEach(const QStringList& paths, FileStep step) {
    const BusyShare busy = session_.BeginBusy();
    const SharedPolicy policy = context_.NewPolicy();
    return std::ranges::all_of(
        paths, [&](const QString& path) { return session_.IsConnected() && (this->*step)(Locate(path), policy); });
}

bool SearchCommands::Get(const WorkingFile& file, const SharedPolicy& policy) {
    const FileGet get{.writable = !context_.settings.Get(kMakeFilesReadOnly)};
    return actors_.get.GetSelectedFiles(file.project, file.name, get, policy);
}

bool SearchCommands::CheckOut(const WorkingFile& file, const SharedPolicy& policy) {
    const FileCheckOut checkOut{.dontGetLocalCopy = context_.settings.Get(kDontReplaceLocalCopy)};
    return actors_.get.CheckOutFile(file.project, file.name, checkOut, policy);
}

bool SearchCommands::UndoCheckOut(const WorkingFile& file, const SharedPolicy& policy) {
    const bool keepLocal = context_.settings.Get(kDontReplaceDuringUndo) || file.folder.isEmpty();
    if (!actors_.undo.UndoCheckOutFile(file, keepLocal ? LocalCopyAction::Leave : LocalCopyAction::Replace, policy)) {
        return false;
    }
    // A modified copy is replaced by the undo itself, once the server has agreed.
    if (!keepLocal && policy->choice != ModifiedFileChoice::MergeLater && !session_.Files().IsModified(file)) {
        FetchFile(session_, file, {}, policy, std::nullopt);
    }
    return true;
}

}  // namespace ryx
