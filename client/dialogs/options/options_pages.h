#pragma once

#include "client/core/settings/app.h"
#include "client/dialogs/options/options_page.h"

namespace ryx {

// The pages that are no more than their settings. Each takes its form from the program that owns the settings.

class CGeneralTab : public OptionsPage {
    Q_OBJECT

public:
    explicit CGeneralTab(CRyxApp& app);

private:
    QCheckBox* AddDefaultProviderBox();
};

class CViewTab : public OptionsPage {
    Q_OBJECT

public:
    explicit CViewTab(Settings& settings);

private:
    QGroupBox* AddColumnsGroup();
};

class CFileTab : public OptionsPage {
    Q_OBJECT

public:
    explicit CFileTab(Settings& settings);

private:
    QCheckBox* AddReadOnlyBox();
    QGroupBox* AddConflictsGroup();
};

class CProxyTab : public OptionsPage {
    Q_OBJECT

public:
    explicit CProxyTab(Settings& settings);
};

class CProgramsTab : public OptionsPage {
    Q_OBJECT

public:
    explicit CProgramsTab(Settings& settings);

private:
    QWidget* AddProgram(const QString& name, const QString& label, const auto& setting);
    QLayout* AddEditor(Settings& settings);
};

// Which commands show their dialog without Shift being held.
class CCommandDlg : public OptionsPage {
    Q_OBJECT

public:
    explicit CCommandDlg(Settings& settings);
};

}  // namespace ryx
