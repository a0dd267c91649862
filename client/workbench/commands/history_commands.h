#pragma once

#include "client/dialogs/history/history_dlg.h"
#include "client/workbench/commands/compare_commands.h"
#include "client/workbench/commands/get_commands.h"

namespace ryx {

// Show History, and what its dialog asks for.
class HistoryCommands {
public:
    HistoryCommands(const CommandContext& context, GetCommands& get, CompareCommands& compare)
        : context_(context), session_(context.session), get_(get), compare_(compare) {}

    void OnShowHistory();
    void ShowFileHistory(const QString& project, const QString& name);

private:
    void RequestHistory(const CProtocolMessage& request);
    void OpenDialog(const QString& project, const QString& name, const CProtocolMessage& reply);
    void ServeFileDialog(CHistoryDlg* dialog, const QString& project, const QString& name);
    void GetProjectByLabel(const QString& project, const QString& label);

    const CommandContext& context_;
    Session& session_;
    GetCommands& get_;
    CompareCommands& compare_;
};

}  // namespace ryx
