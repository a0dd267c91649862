#pragma once

#include <vector>

#include "client/dialogs/files/check_in_dlg.h"
#include "client/workbench/commands/command_context.h"

namespace ryx {

// Check In, through its modeless dialog. Each check-in opens one for what it is given, in place of any that is open.
class CheckInCommands : public QObject {
    Q_OBJECT

public:
    explicit CheckInCommands(const CommandContext& context);

    void OnCheckIn();
    // For files of any projects, given by database path, whose check-outs the server has just reported.
    void CheckInFoundFiles(const QStringList& paths, std::function<void()> onConfirmed);

signals:
    // The name is empty for a project.
    void diffRequested(const QString& project, const QString& name);
    // Hand the chosen bugs to the dialog, if it is still open.
    void bugListRequested();

private:
    // One confirmed dialog, shared by its requests.
    struct Operation {
        CheckInAnswer answer;
        bool anyCheckedIn = false;
    };
    using SharedOperation = std::shared_ptr<Operation>;

    void OpenDialog(CCheckInDlg::Subject subject, const SplitPath& toCompare,
                    std::function<void(const SharedOperation&)> checkIn);
    void CheckInSelection(const CheckInAnswer& answer, const std::function<void(const SharedOperation&)>& checkIn);
    bool CheckInIfHeld(const WorkingFile& file, const SharedOperation& operation);
    void CheckInFile(const WorkingFile& file, const SharedOperation& operation);
    void FollowSession();

    const CommandContext& context_;
    Session& session_;
};

}  // namespace ryx
