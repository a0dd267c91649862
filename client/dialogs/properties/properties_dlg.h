#pragma once

#include "client/core/protocol/replies.h"
#include "client/core/settings/app.h"
#include "client/dialogs/controls/dialog.h"
#include "client/dialogs/properties/props_deleted_tab.h"

namespace ryx {

// The properties of a file or of a project.
class CPropertiesDlg : public Dialog {
    Q_OBJECT

public:
    CPropertiesDlg(const ItemProperties& item, const CRyxApp& app, QWidget* parent);

    // Null for a file.
    CPropsDeletedTab* DeletedItems() const { return deletedItems_; }

private:
    CPropsDeletedTab* deletedItems_ = nullptr;
};

}  // namespace ryx
