#include "client/workbench/commands/command_context.h"

#include <QGuiApplication>

#include "client/dialogs/controls/messages.h"
#include "client/dialogs/projects/set_working_folder_dlg.h"

namespace ryx {

bool CommandContext::ShowsOptions(const Flag& setting) const {
    return settings.Get(setting) || QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool CommandContext::EnsureWorkingFolder(const QString& project) const {
    const auto hasFolder = [&] { return !session.Tree().GetProjectWorkingFolder(project).isEmpty(); };
    if (hasFolder()) return true;
    ShowMessage(window, QObject::tr("No working directory set"));
    return SetWorkingFolder(project) && hasFolder();
}

bool CommandContext::SetWorkingFolder(const QString& project) const {
    CSetWorkingFolderDlg dialog(session.Tree().GetProjectWorkingFolder(project), window);
    if (!dialog.Run()) return false;
    const BusyShare busy = session.BeginBusy();
    session.Tree().SetWorkingFolder(project, dialog.Folder());
    return true;
}

QString SelectedItemText(const Selection& selection) {
    if (selection.tree) return selection.project;
    return selection.OneFile() ? selection.files.first() : QObject::tr("Multiple");
}

}  // namespace ryx
