#pragma once

#include <array>

#include <QStringList>

#include "kvd/kvdmgui/kvdmgui.h"

namespace kvdm {

struct CommandLine {
    bool help = false;
    bool merge = false;
    bool folders = false;
    QString result;
    QString caption;
    int pathCount = 0;
    std::array<kvdmgui::PanelSpec, 3> panels;

    QStringList messages;  // Warnings and errors for the user, in the order found.
    bool fatal = false;    // Nothing may be opened.

    bool operator==(const CommandLine&) const = default;
};

// Token 0 is the program. Looks at the file system to tell files from folders, and pathnames from options.
CommandLine ParseCommandLine(const QStringList& tokens);

}  // namespace kvdm
