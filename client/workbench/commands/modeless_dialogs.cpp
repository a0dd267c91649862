#include "client/workbench/commands/modeless_dialogs.h"

namespace ryx {

void ModelessDialogs::Show(Modeless kind, Dialog* dialog) {
    if (Dialog* earlier = Find(kind)) earlier->reject();
    open_[kind] = dialog;
    connect(dialog, &QDialog::finished, this, [this, kind, dialog] {
        if (Find(kind) == dialog) open_.erase(kind);
        emit changed();
    });
    dialog->ShowModeless();
    emit changed();
}

void ModelessDialogs::CloseAll() {
    for (const auto& [kind, dialog] : std::exchange(open_, {})) {
        if (dialog) dialog->reject();
    }
}

}  // namespace ryx
