#pragma once

#include <vector>

#include <QDialog>

#include "kvd/kvdmgui/settings/settings.h"

namespace kvdmgui {

class OptionsPage;

// Ends as accepted only when OK changed a setting. The page that OK was pressed on is remembered either way.
class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    OptionsDialog(Settings& settings, QWidget* parent);

    void accept() override;

private:
    Settings& settings_;
    std::vector<OptionsPage*> pages_;
    OptionsPage* current_ = nullptr;
};

}  // namespace kvdmgui
