#pragma once

#include <QDialog>
#include <QDialogButtonBox>

#include "client/dialogs/controls/layout.h"

namespace ryx {

// A column of controls above a row of buttons.
class Dialog : public QDialog {
    Q_OBJECT

public:
    Dialog(const QString& name, const QString& caption, QWidget* parent);

    // Runs it modally. True when it was accepted.
    bool Run() { return exec() == Accepted; }
    // Shows it beside its parent. It deletes itself when it closes, so hold it in a QPointer.
    void ShowModeless();

    void accept() override;

protected:
    // The buttons are named "ok", "cancel" and "close". Tab follows the order of the items.
    QDialogButtonBox* SetBody(LayoutItems items, QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok |
                                                                                             QDialogButtonBox::Cancel);
    // The size at which it opens, in characters and lines of its font, unless its controls or caption need more.
    void SetInitialSize(int characters, int lines = 0);

    // Asked when the user confirms. False keeps the dialog open.
    virtual bool Validate() { return true; }
};

// The box of a command's dialog that turns the command's show-options setting off.
QCheckBox* ShiftOnlyBox(bool checked);

}  // namespace ryx
