#pragma once

#include "client/dialogs/controls/dialog.h"

namespace ryx {

struct ViewEditChoice {
    bool edit = false;
    bool useProgram = false;  // Otherwise the desktop chooses.
    QString program;
    bool shiftOnly = false;
};

class CViewEditFileDlg : public Dialog {
    Q_OBJECT

public:
    CViewEditFileDlg(const ViewEditChoice& preset, QWidget* parent);

    ViewEditChoice Choice() const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QRadioButton* edit_;
    QRadioButton* useProgram_;
    QLineEdit* program_;
    QCheckBox* shiftOnly_;
};

}  // namespace ryx
