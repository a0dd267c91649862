#pragma once

#include "client/dialogs/controls/dialog.h"

namespace ryx {

class CAboutDlg : public Dialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent);
};

class CSupportDlg : public Dialog {
    Q_OBJECT

public:
    explicit CSupportDlg(QWidget* parent);
};

QString UsersGuidePath();

}  // namespace ryx
