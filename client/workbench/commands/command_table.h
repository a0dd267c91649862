#pragma once

#include <span>

#include "client/workbench/commands/selection.h"

namespace ryx {

enum class Command {
    Connect,
    Stop,
    AddFiles,
    CreateProject,
    SetWorkingFolder,
    ViewFile,
    EditFile,
    ViewButton,
    EditButton,
    Delete,
    Rename,
    Properties,
    Label,
    Move,
    Exit,
    RefreshFileList,
    RefreshProjectTree,
    ClearStatusWindow,
    GetLatestVersion,
    CheckOut,
    CheckIn,
    UndoCheckOut,
    Share,
    Branch,
    ExploreWorkingFolder,
    StatusSearch,
    ShowHistory,
    ShowDifferences,
    ShowMerge,
    ResolveStatus,
    CloakProject,
    WebDeploy,
    ShowMyOpenBugs,
    ChangePassword,
    ImportEncryptionKey,
    Options,
    UsersGuide,
    Support,
    About,
    CopyToClipboard,
};

struct CommandSpec {
    Command command;
    const char* name;  // Its action's object name.
    const char* text;
    const char* key;
    const char* icon;
    const char* tip;
    bool (*enabled)(const Selection&);
};

std::span<const CommandSpec> AllCommands();
const CommandSpec& SpecOf(Command command);
// The text of two commands depends on the selection.
QString CommandText(Command command, const Selection& selection);

}  // namespace ryx
