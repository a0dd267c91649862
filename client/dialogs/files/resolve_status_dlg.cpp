#include "client/dialogs/files/resolve_status_dlg.h"

namespace ryx {

CResolveStatusDlg::CResolveStatusDlg(QWidget* parent) : Dialog("resolveStatusDlg", tr("Resolve Status"), parent) {
    const QString text =
        tr("\"Resolve Status\" should be chosen only after you have successfully completed a merge of all conflicting "
           "changes in the file.  It sets the status of the file back to either \"Edited\" or \"Renegade\" depending "
           "upon whether you have the file checked out.  \"Resolve Status\" does not launch your GUI merge utility.  "
           "Use the \"Show Merge\" menu to launch your GUI merge utility.");
    SetBody({WrappedLabel(text, "warning"), doNotDisplay_});
    SetInitialSize(66);
}

}  // namespace ryx
