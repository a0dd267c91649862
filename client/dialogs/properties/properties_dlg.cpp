#include "client/dialogs/properties/properties_dlg.h"

#include <QTabWidget>

#include "client/core/model/database_path.h"
#include "client/dialogs/properties/property_pages.h"

namespace ryx {

CPropertiesDlg::CPropertiesDlg(const ItemProperties& item, const CRyxApp& app, QWidget* parent)
    : Dialog("propertiesDlg", item.file.isEmpty() ? item.project : JoinDatabasePath(item.project, item.file), parent) {
    auto* pages = Named("pages", new QTabWidget);
    if (item.file.isEmpty()) {
        deletedItems_ = new CPropsDeletedTab(item, app.settings.Owner());
        pages->addTab(new CPropsGeneralProjTab(item), tr("General"));
        pages->addTab(deletedItems_, tr("Deleted Items"));
    } else {
        pages->addTab(new CPropsGeneralTab(item), tr("General"));
        pages->addTab(new CPropsCheckoutTab(item.checkOuts), tr("Check Out Status"));
        if (app.capabilities.vss6Build) pages->addTab(new CPropsLinksTab(item), tr("Links"));
    }
    SetBody({Grow(pages)}, QDialogButtonBox::Close);
    SetInitialSize(64);
}

}  // namespace ryx
