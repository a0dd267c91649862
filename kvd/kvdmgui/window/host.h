#pragma once

#include <utility>

#include <QFont>
#include <QString>

#include "kvd/kvdmgui/settings/color_table.h"
#include "kvd/kvdmgui/settings/props.h"

namespace kvdmgui {

enum class DocumentKind { None, Diff = 102, Merge, Folder };

// What toolbars, keys and the host program ask of a main window and its document.
enum class ViewCommand {
    Copy = 1002,
    Undo = 1004,
    Redo,
    OpenPair,
    Save,
    SaveAs,
    SaveAll,
    Reload = 1013,
    Options,
    SettingsChanged,
    NextChange,
    PreviousChange,
    NextConflict,
    PreviousConflict,
    TabWidth2,
    TabWidth4,
    TabWidth8,
    MergeToCenter,
    HideIdentical = 1026,
    HidePeerless,
    SelectAll,
};

inline constexpr std::pair<ViewCommand, int> kTabWidthCommands[] = {
    {ViewCommand::TabWidth2, 2}, {ViewCommand::TabWidth4, 4}, {ViewCommand::TabWidth8, 8}};

// The main window as its document and views see it.
class Host {
public:
    virtual const kvdmgui_props& Properties() const = 0;
    virtual const ColorTable& Colors() const = 0;
    virtual const QFont& TextFont() const = 0;

    virtual void RunCommand(ViewCommand command) = 0;
    // Brings the toolbars in line with the document.
    virtual void RefreshCommands() = 0;
    virtual void SetStatusText(const QString& text) = 0;

    // Lets the user choose other character encodings. True when later loads will try others.
    virtual bool ReviewEncodings() = 0;
    virtual void OpenPair(const QString& left, const QString& right) = 0;

protected:
    ~Host() = default;
};

}  // namespace kvdmgui
