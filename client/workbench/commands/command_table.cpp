#include "client/workbench/commands/command_table.h"

#include <algorithm>

#include <QObject>

namespace ryx {
namespace {

using enum Command;
using S = const Selection&;

bool Always(S) {
    return true;
}

bool Ready(S s) {
    return s.Ready();
}

bool OnProjectOrFiles(S s) {
    return s.Ready() && (s.tree || !s.files.isEmpty());
}

bool OnProjectOrOneFile(S s) {
    return s.Ready() && (s.tree || s.OneFile());
}

bool OnOneFile(S s) {
    return s.Ready() && s.OneFile();
}

bool OnOneFileInList(S s) {
    return OnOneFile(s) && !s.tree;
}

bool OnMyCheckOuts(S s) {
    return s.Ready() && (s.tree || s.anyMine);
}

bool OnConflict(S s) {
    return OnOneFileInList(s) && s.needsMerge;
}

// clang-format off
constexpr CommandSpec kCommands[] = {
    {Connect, "connect", "&Connect To Server...", "Ctrl+C", "connect", "",
     [](S s) { return s.idle; }},
    {Stop, "stop", "Stop Current Operation", "", "stop", "Stop Current Operation",
     [](S s) { return s.connected && !s.idle; }},
    {AddFiles, "addFiles", "&Add Files...", "Ctrl+A", "add_files", "Add files to the current project", Ready},
    {CreateProject, "createProject", "Create &Project...", "", "create_project", "Create a new project", Ready},
    {SetWorkingFolder, "setWorkingFolder", "Set &Working Folder...", "Ctrl+D", "working_folder",
     "Change the working folder for a project",
     [](S s) { return s.idle && !s.project.isEmpty(); }},
    {ViewFile, "viewFile", "&View File...", "", "view", "View the selected file", OnOneFileInList},
    {EditFile, "editFile", "&Edit File...", "", "edit", "Edit the selected file", OnOneFileInList},
    {ViewButton, "viewButton", "View", "", "view", "View", OnOneFile},
    {EditButton, "editButton", "Edit", "", "edit", "Edit", OnOneFile},
    {Delete, "delete", "&Delete...", "Del", "delete", "Delete or destroy a file or project", OnProjectOrFiles},
    {Rename, "rename", "&Rename...", "F2", "", "Rename a file or project",
     [](S s) { return OnProjectOrOneFile(s) && (s.tree || !s.anyMine); }},
    {Properties, "properties", "Pr&operties...", "", "properties", "Show the detailed information on a file or project",
     [](S s) { return OnProjectOrOneFile(s) && !s.propertiesOpen; }},
    {Label, "label", "&Label...", "", "label", "Label the current version of a file or project", OnProjectOrFiles},
    {Move, "move", "&Move", "", "", "Move a file or project to a new parent project", Ready},
    {Exit, "exit", "E&xit", "", "", "", Always},

    {RefreshFileList, "refreshFileList", "&Refresh File List", "F5", "refresh_files", "Refresh File List", Ready},
    {RefreshProjectTree, "refreshProjectTree", "Refresh Project &Tree", "Ctrl+F5", "refresh_tree",
     "Refresh Project Tree", Ready},
    {ClearStatusWindow, "clearStatusWindow", "&Clear Status Window", "", "", "Clear Status Window", Always},

    {GetLatestVersion, "getLatestVersion", "&Get Latest Version", "Ctrl+G", "get", "Get Latest Version",
     OnProjectOrFiles},
    {CheckOut, "checkOut", "Check &Out", "Ctrl+K", "check_out", "Check Out",
     [](S s) { return s.Ready() && (s.tree || s.anyToCheckOut); }},
    {CheckIn, "checkIn", "Check &In...", "Ctrl+U", "check_in", "Check In", OnMyCheckOuts},
    {UndoCheckOut, "undoCheckOut", "&Undo Check Out", "", "undo_check_out", "Undo Check Out", OnMyCheckOuts},
    {Share, "share", "&Share...", "", "share", "Share Files",
     [](S s) { return s.Ready() && !s.shareOpen; }},
    {Branch, "branch", "&Branch ...", "", "branch", "Branch",
     [](S s) { return s.Ready() && s.vss6Build && (s.tree || s.anyShared); }},
    {ExploreWorkingFolder, "exploreWorkingFolder", "Explore Working &Folder", "", "project_open",
     "Explore the working folder",
     [](S s) { return s.folderExists; }},

    {StatusSearch, "statusSearch", "&Status Search...", "Ctrl+S", "search", "",
     [](S s) { return s.Ready() && !s.searchResultsOpen; }},
    {ShowHistory, "showHistory", "Show &History...", "Ctrl+H", "history", "Show History",
     [](S s) { return OnProjectOrOneFile(s) && !s.historyOpen; }},
    {ShowDifferences, "showDifferences", "Show &Differences...", "Ctrl+F", "differences", "Show Differences",
     [](S s) { return s.Ready() && (s.tree ? !s.folder.isEmpty() : s.localFileOpens); }},
    {ShowMerge, "showMerge", "Show Merge...", "", "merge", "Show Merge", OnConflict},
    {ResolveStatus, "resolveStatus", "Resolve Status", "", "", "", OnConflict},
    {CloakProject, "cloakProject", "&Cloak Project", "", "project_cloaked", "",
     [](S s) { return s.Ready() && s.tree; }},
    {WebDeploy, "webDeploy", "&Web Deploy...", "", "project_deploy", "Copy the project to the deployment directory",
     [](S s) { return s.Ready() && s.deploy; }},
    {ShowMyOpenBugs, "showMyOpenBugs", "Show My Open Bugs...", "", "", "",
     [](S s) { return s.Ready() && s.bugTracking; }},
    {ChangePassword, "changePassword", "Change &Password..", "", "", "Change Password",
     [](S s) { return s.Ready() && s.vss6Build; }},
    {ImportEncryptionKey, "importEncryptionKey", "&Import Encryption Key...", "", "", "Import Encryption Key", Always},
    {Options, "options", "&Options...", "", "options", "Options", Always},

    {UsersGuide, "usersGuide", "&User's Guide...", "", "help", "User's Guide", Always},
    {Support, "support", "&Support...", "", "", "Support and Information", Always},
    {About, "about", "&About Telvaro...", "", "ryx", "About Telvaro", Always},

    {CopyToClipboard, "copyToClipboard", "&Copy to Clipboard", "", "", "",
     [](S s) { return !s.folder.isEmpty(); }},
};
// clang-format on

}  // namespace

std::span<const CommandSpec> AllCommands() {
    return kCommands;
}

const CommandSpec& SpecOf(Command command) {
    return *std::ranges::find(kCommands, command, &CommandSpec::command);
}

QString CommandText(Command command, const Selection& selection) {
    if (command == GetLatestVersion && selection.tree) return QObject::tr("&Get Latest Version...");
    if (command == CloakProject && selection.cloaked) return QObject::tr("&Uncloak Project");
    return QObject::tr(SpecOf(command).text);
}

}  // namespace ryx
