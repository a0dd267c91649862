#include "client/dialogs/projects/deploy_dlg.h"

#include "client/dialogs/controls/value_fields.h"

namespace ryx {

CDeployDlg::CDeployDlg(const Deployment& deployment, QWidget* parent)
    : Dialog(
          "deployDlg",
          (deployment.forFiles ? tr("Deploy Files From Project: %1") : tr("Deploy Project:%1")).arg(deployment.project),
          parent),
      shiftOnly_(CheckBox("shiftOnly", tr("Only show this dialog if the &Shift key is down"), deployment.shiftOnly)) {
    SetBody({Form({{tr("&To:"), ReadOnlyLine("target", deployment.directory)}}), writeable_, shiftOnly_});
    SetInitialSize(58);
}

}  // namespace ryx
