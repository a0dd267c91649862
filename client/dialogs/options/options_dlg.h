#pragma once

#include <vector>

#include "client/core/settings/app.h"
#include "client/dialogs/controls/dialog.h"
#include "client/dialogs/options/options_page.h"

namespace ryx {

// Edits the settings of the client or of the provider, whichever owns them. They change only when it is accepted.
class COptionsDlg : public Dialog {
    Q_OBJECT

public:
    COptionsDlg(CRyxApp& app, QWidget* parent);

    void accept() override;

private:
    std::vector<OptionsPage*> pages_;
};

}  // namespace ryx
