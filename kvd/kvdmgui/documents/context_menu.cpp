#include "kvd/kvdmgui/documents/context_menu.h"

#include <QMenu>

namespace kvdmgui {
namespace {

using enum BlockOperation;
using namespace kvd;

enum class Target { This, Other, Left, Right };

struct Item {
    const char* text = nullptr;
    BlockOperation operation = None;
    Target target = Target::This;
    bool mayBeDefault = false;
};

using Items = std::vector<Item>;

#define MENU_TEXT(text) QT_TRANSLATE_NOOP("kvdmgui::kvdmgui_contextmenu", text)

const Items kInsertInOther = {{MENU_TEXT("&Insert This Change in Other File"), InsertAfter, Target::Other, true}};
const Items kInsertInLeft = {{MENU_TEXT("Insert This Change in Left File"), InsertAfter, Target::Left, true}};
const Items kInsertInRight = {{MENU_TEXT("Insert This Change in Right File"), InsertAfter, Target::Right, true}};
const Items kReplaceInOther = {
    {MENU_TEXT("&Replace Change in Other File with This Change"), Replace, Target::Other, true},
    {MENU_TEXT("Insert This Change &After Other Change"), InsertAfter, Target::Other},
    {MENU_TEXT("Insert This Change &Before Other Change"), InsertBefore, Target::Other},
};
const Items kReplaceInLeft = {
    {MENU_TEXT("&Replace Change in Left File with This Change"), Replace, Target::Left, true},
    {MENU_TEXT("Insert This Change After Change in Left File"), InsertAfter, Target::Left},
    {MENU_TEXT("Insert This Change Before Change in Left File"), InsertBefore, Target::Left},
};
const Items kReplaceInRight = {
    {MENU_TEXT("&Replace Change in Right File with This Change"), Replace, Target::Right, true},
    {MENU_TEXT("Insert This Change After Change in Right File"), InsertAfter, Target::Right},
    {MENU_TEXT("Insert This Change Before Change in Right File"), InsertBefore, Target::Right},
};
const Items kSeparator = {{}};
const Items kAfterLeft = {{.target = Target::Left}};
const Items kAfterRight = {{.target = Target::Right}};
const Items kDelete = {{MENU_TEXT("&Delete This Change"), Delete}};
const Items kFileItems = {
    {MENU_TEXT("&Undo"), Undo},      {MENU_TEXT("Re&do"), Redo},         {},
    {MENU_TEXT("&Save File"), Save}, {MENU_TEXT("Save &As..."), SaveAs},
};
const Items kCopyPatch = {{MENU_TEXT("&Copy Patch to Clipboard"), CopyPatch}};
const Items kCopySelection = {{MENU_TEXT("&Copy Selection to Clipboard"), CopySelection}};

// The groups of items that copy the block, or nothing for a block without lines.
std::vector<Items> CopyingGroups(ChangeCode code) {
    switch (code) {
        case kCenterByBoth | kOnlyHere: return {kInsertInLeft, kInsertInRight};
        case kCenterByBoth | kChanged:
        case kCenterByBoth | kConflict | kChanged: return {kReplaceInLeft, kAfterLeft, kReplaceInRight, kAfterRight};
        case kCenterByBoth | kConflict | kRightEmpty | kChanged | kAbsent:
            return {kReplaceInLeft, kAfterLeft, kInsertInRight, kAfterRight};
        case kCenterByBoth | kConflict | kLeftEmpty | kChanged | kAbsent:
            return {kInsertInLeft, kAfterLeft, kReplaceInRight, kAfterRight};
        default: break;
    }
    if ((code & kPresenceMask) == kOnlyHere) return {kInsertInOther};
    if ((code & kPresenceMask) == kChanged) return {kReplaceInOther};
    return {};
}

std::vector<Items> Groups(ChangeCode code) {
    if ((code & kPresenceMask) == kSame) return {kFileItems, kCopySelection};
    std::vector<Items> groups = CopyingGroups(code);
    if (!groups.empty()) groups.insert(groups.end(), {kDelete, kSeparator, kFileItems, kCopyPatch});
    return groups;
}

// Nothing for an item about one side when the click was on the gutter towards the other.
std::optional<int> DocumentOf(Target target, const BlockRequest& request) {
    if (target == Target::This) return request.document;
    const int side = target == Target::Left ? SVN_KVD_DOC_NDX_MODIFIED : SVN_KVD_DOC_NDX_LATEST;
    const bool named = request.other != SVN_KVD_DOC_NDX_UNSPECIFIED;
    if (target == Target::Other) return named ? std::optional(request.other) : std::nullopt;
    return !named || request.other == side ? std::optional(side) : std::nullopt;
}

bool IsEnabled(const BlockCommand& command, const BlockRequest& request, const kvdmgui_contextmenu::State& state) {
    switch (command.operation) {
        case Undo: return state.canUndo;
        case Redo: return state.canRedo;
        case CopySelection: return request.inSelection;
        case SaveAs:
        case CopyPatch: return true;
        default: return state.writable[command.target];
    }
}

}  // namespace

int OtherDocument(int document, ChangeCode code) {
    if (document != SVN_KVD_DOC_NDX_ORIGINAL) return SVN_KVD_DOC_NDX_ORIGINAL;
    switch (code & kOriginMask) {
        case kTwoWay:
        case kCenterByLeft: return SVN_KVD_DOC_NDX_MODIFIED;
        case kCenterByRight: return SVN_KVD_DOC_NDX_LATEST;
        default: return SVN_KVD_DOC_NDX_UNSPECIFIED;
    }
}

kvdmgui_contextmenu::kvdmgui_contextmenu(const BlockRequest& request, const State& state) {
    for (const Items& group : Groups(request.change.code)) {
        for (const Item& item : group) {
            const auto target = DocumentOf(item.target, request);
            if (!target) continue;
            if (item.mayBeDefault && !default_) default_ = entries_.size();
            const BlockCommand command{item.operation, *target};
            entries_.push_back(item.text ? Entry{tr(item.text), command, IsEnabled(command, request, state)} : Entry());
        }
    }
}

std::optional<BlockCommand> kvdmgui_contextmenu::Default() const {
    if (!default_ || !entries_[*default_].enabled) return std::nullopt;
    return entries_[*default_].command;
}

std::optional<BlockCommand> kvdmgui_contextmenu::Show(QWidget* parent, QPoint screenPosition) const {
    if (entries_.empty()) return std::nullopt;
    QMenu menu(parent);
    menu.setObjectName("blockMenu");
    for (const Entry& entry : entries_) {
        QAction* action = entry.text.isEmpty() ? menu.addSeparator() : menu.addAction(entry.text);
        action->setEnabled(entry.enabled);
    }
    if (default_) menu.setDefaultAction(menu.actions().at(static_cast<qsizetype>(*default_)));

    // Just below the pointer, so that releasing the button chooses nothing.
    QAction* chosen = menu.exec(screenPosition + QPoint(-menu.sizeHint().width() / 2, 2));
    if (!chosen) return std::nullopt;
    return entries_[menu.actions().indexOf(chosen)].command;
}

}  // namespace kvdmgui
