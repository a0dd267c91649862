#pragma once

#include "client/dialogs/files/undo_checkout_dlg.h"
#include "client/workbench/commands/command_context.h"

namespace ryx {

// Undo Check Out. The local copy is touched only once the server has agreed.
class UndoCommands {
public:
    explicit UndoCommands(const CommandContext& context) : context_(context), session_(context.session) {}

    void OnUndoCheckOut();

    // Does not look at who holds the file. The policy decides on a modified copy that is to be replaced; false when
    // the user cancels that.
    bool UndoCheckOutFile(const WorkingFile& file, LocalCopyAction action, const SharedPolicy& policy);

private:
    void DeleteLocalCopy(const WorkingFile& file);

    const CommandContext& context_;
    Session& session_;
};

}  // namespace ryx
