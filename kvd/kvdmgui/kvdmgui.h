#pragma once

#include <functional>

#include <QString>

class QWidget;

// The window library as its host program sees it: one table of operations on main windows, each of which shows at
// most one comparison.
namespace kvdmgui {

// Name the settings file, which the library shares with its host.
inline constexpr char kMaker[] = "Quenmarrow";
inline constexpr char kProduct[] = "Kolvane Tool";

inline constexpr char kProgramIcon[] = ":/kvdmgui/icons/kvdm.svg";

enum class Result {
    WrongKind = -1,
    Done = 0,
    Failed = 1,  // A load failed, and the user was told why; or a command cannot run now.
    BadArgument = 2,
    EmptyPathname = 3,
    Cancelled = 5,
    SaveFailed = 7,
};

enum class Command {
    Copy = 1,
    Undo = 3,
    Redo,
    Reload,
    Options,
    NextChange,
    PreviousChange,
    NextConflict,
    PreviousConflict,
    MergeToCenter,
    SelectAll,
    Save,
    SaveAs,
    SaveAll,
};

// The file or folder that a panel shows.
struct PanelSpec {
    bool readOnly = false;
    QString title;  // Shown in place of the pathname unless empty.
    QString pathname;

    bool operator==(const PanelSpec&) const = default;
};

// Asks the host to compare two files in a window of their own.
using OpenPairHandler = std::function<void(const QString& left, const QString& right)>;

struct CreateOptions {
    bool sizeGrip = false;
};

// Every operation answers BadArgument to a null pointer and to a window that KVDMGUI_CreateWindow did not make.
struct Interface {
    // The options may be null.
    Result (*KVDMGUI_CreateWindow)(QWidget* parent, OpenPairHandler openPair, const CreateOptions* options,
                                   QWidget** window);
    Result (*KVDMGUI_DestroyWindow)(QWidget* window);

    // The prompting forms ask for each pathname that is empty, and write the answers back.
    Result (*KVDMGUI_OpenFileDiff)(QWidget* window, PanelSpec* left, PanelSpec* right);
    Result (*KVDMGUI_OpenFileDiffPrompt)(QWidget* window, PanelSpec* left, PanelSpec* right);
    Result (*KVDMGUI_OpenFileMerge)(QWidget* window, PanelSpec* left, PanelSpec* center, PanelSpec* right);
    Result (*KVDMGUI_OpenFileMergePrompt)(QWidget* window, PanelSpec* left, PanelSpec* center, PanelSpec* right);

    // Offers to save each modified panel. After anything but Done the window holds edits that must not be lost.
    Result (*KVDMGUI_QueryClose)(QWidget* window);
    // Where saving a merge's center panel writes.
    Result (*KVDMGUI_SetResultPathname)(QWidget* window, const QString& pathname);
    Result (*KVDMGUI_AutoMerge)(QWidget* window);

    Result (*KVDMGUI_OpenFolderDiff)(QWidget* window, PanelSpec* left, PanelSpec* right);
    Result (*KVDMGUI_OpenFolderDiffPrompt)(QWidget* window, PanelSpec* left, PanelSpec* right);

    Result (*KVDMGUI_GetFileDiffPanels)(QWidget* window, PanelSpec* left, PanelSpec* right);
    Result (*KVDMGUI_GetFileMergePanels)(QWidget* window, PanelSpec* left, PanelSpec* center, PanelSpec* right);

    // Done when the command can run now.
    Result (*KVDMGUI_QueryCommand)(QWidget* window, Command command);
    Result (*KVDMGUI_DoCommand)(QWidget* window, Command command);
};

// The first call loads the settings and starts the engine. The matching last release stops it and saves them; every
// main window must be gone by then.
const Interface* KVDMGUI_GetInterface();
void KVDMGUI_ReleaseInterface(const Interface* table);

}  // namespace kvdmgui
