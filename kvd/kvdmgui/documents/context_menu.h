#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QPoint>

#include "kvd/core/kvdcore.h"
#include "kvd/kvdmgui/geometry/navigation.h"

class QWidget;

namespace kvdmgui {

// A click on a change block or, with the default change, on anything else in a document.
struct BlockRequest {
    int document = SVN_KVD_DOC_NDX_ORIGINAL;
    int other = SVN_KVD_DOC_NDX_UNSPECIFIED;  // The document to copy into, where the click names one.
    Change change;
    bool inSelection = false;
};

// The document into which a click in a text pane copies. For the center of a merge, that is the side which made the
// change; when both did there is none.
int OtherDocument(int document, kvd::ChangeCode code);

enum class BlockOperation {
    None,
    InsertAfter,
    InsertBefore,
    Replace,
    Delete,
    Undo,
    Redo,
    Save,
    SaveAs,
    CopyPatch,
    CopySelection,
};

struct BlockCommand {
    BlockOperation operation = BlockOperation::None;
    int target = SVN_KVD_DOC_NDX_UNSPECIFIED;  // The document that it works on.
};

// What can be done with a block.
class kvdmgui_contextmenu {
    Q_DECLARE_TR_FUNCTIONS(kvdmgui::kvdmgui_contextmenu)

public:
    struct State {
        std::array<bool, 3> writable{};  // By document.
        bool canUndo = false;
        bool canRedo = false;
    };

    // A separator has no text.
    struct Entry {
        QString text;
        BlockCommand command;
        bool enabled = false;
    };

    kvdmgui_contextmenu(const BlockRequest& request, const State& state);

    const std::vector<Entry>& Entries() const { return entries_; }
    // What a plain click on the gutter does. Nothing when there is no such entry or it is disabled.
    std::optional<BlockCommand> Default() const;
    std::optional<BlockCommand> Show(QWidget* parent, QPoint screenPosition) const;

private:
    std::vector<Entry> entries_;
    std::optional<size_t> default_;
};

}  // namespace kvdmgui
