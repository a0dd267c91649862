#pragma once

#include <vector>

#include "client/dialogs/search/search_results_dlg.h"
#include "client/dialogs/search/status_search_dlg.h"
#include "client/workbench/commands/check_in_commands.h"
#include "client/workbench/commands/history_commands.h"
#include "client/workbench/commands/undo_commands.h"
#include "client/workbench/commands/view_commands.h"

namespace ryx {

// Status Search, and what the list of its results asks for.
class SearchCommands {
public:
    struct Actors {
        GetCommands& get;
        CheckInCommands& checkIn;
        UndoCommands& undo;
        ViewCommands& view;
        CompareCommands& compare;
        HistoryCommands& history;
    };

    SearchCommands(const CommandContext& context, const Actors& actors)
        : context_(context), session_(context.session), actors_(actors) {}

    void OnStatusSearch();
    void ShowResults(std::vector<FoundFile> files, const QString& statusWord);

private:
    using Action = CSearchResultsDlg::Action;
    using FileStep = bool (SearchCommands::*)(const WorkingFile&, const SharedPolicy&);

    void SearchCheckOuts(const QString& project, const StatusSearch& search);
    void SearchRecords(const QString& project, const StatusSearch& search);

    void Act(Action action, const QStringList& paths, const QPointer<CSearchResultsDlg>& dialog);
    WorkingFile Locate(const QString& path) const;
    // False when a step, or the end of the connection, stopped it.
    bool ForEach(const QStringList& paths, FileStep step);
    bool Get(const WorkingFile& file, const SharedPolicy& policy);
    bool CheckOut(const WorkingFile& file, const SharedPolicy& policy);
    bool UndoCheckOut(const WorkingFile& file, const SharedPolicy& policy);

    const CommandContext& context_;
    Session& session_;
    Actors actors_;
    SearchOrder order_;
};

}  // namespace ryx
