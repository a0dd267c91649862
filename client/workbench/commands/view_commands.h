#pragma once

#include "client/workbench/commands/get_commands.h"

namespace ryx {

// View File, Edit File, and the double-click that stands for either.
class ViewCommands {
public:
    ViewCommands(const CommandContext& context, GetCommands& get)
        : context_(context), session_(context.session), get_(get) {}

    void OnViewFile() { OpenSelectedFile(Intent::View, Ask::AndRemember); }
    void OnEditFile() { OpenSelectedFile(Intent::Edit, Ask::AndRemember); }
    // Needs no connection to open the user's own checked-out copy.
    void OnDoubleClick();
    // With the editor that the settings name.
    void ViewFile(const WorkingFile& file);

private:
    enum class Intent { View, Edit };
    // Only the commands remember the dialog's "show this dialog" check.
    enum class Ask { Never, Always, AndRemember };

    void OpenSelectedFile(Intent intent, Ask ask);
    // With no editor, the desktop chooses.
    void ViewFile(const WorkingFile& file, const QString& editor);
    void EditFile(const QString& project, const QString& name, const QString& editor);

    const CommandContext& context_;
    Session& session_;
    GetCommands& get_;
};

}  // namespace ryx
