#include "client/dialogs/projects/command_options_dlg.h"

namespace ryx {

CCommandOptionsDlg::CCommandOptionsDlg(Kind kind, bool recursive, QWidget* parent)
    : Dialog("commandOptionsDlg", kind == Kind::ProjectDiff ? tr("Project Diff") : tr("Get Project By Label"), parent),
      recursive_(CheckBox("recursive", tr("&Recursive"), recursive)) {
    SetBody({recursive_});
    SetInitialSize(40);
}

}  // namespace ryx
