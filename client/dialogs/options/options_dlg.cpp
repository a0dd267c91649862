#include "client/dialogs/options/options_dlg.h"

#include <QTabWidget>

#include "client/dialogs/options/file_types_tab.h"
#include "client/dialogs/options/options_pages.h"

namespace ryx {

COptionsDlg::COptionsDlg(CRyxApp& app, QWidget* parent)
    : Dialog("optionsDlg", tr("Options"), parent),
      pages_{new CGeneralTab(app), new CViewTab(app.settings), new CFileTab(app.settings), new CProxyTab(app.settings),
             new CProgramsTab(app.settings)} {
    if (app.settings.Owner() == Program::Client) {
        pages_.push_back(new CFileTypesTab(app.settings));
        pages_.push_back(new CCommandDlg(app.settings));
    }
    auto* tabs = Named("pages", new QTabWidget);
    tabs->setUsesScrollButtons(false);
    for (OptionsPage* page : pages_) tabs->addTab(page, page->windowTitle());
    SetBody({Grow(tabs)});
    SetInitialSize(70);
}

void COptionsDlg::accept() {
    for (OptionsPage* page : pages_) page->Apply();
    Dialog::accept();
}

}  // namespace ryx
