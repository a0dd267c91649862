#pragma once

#include "client/dialogs/controls/dialog.h"
#include "client/dialogs/files/modified_file_choices.h"

namespace ryx {

struct GetOptions {
    bool writable = false;
    bool recursive = false;  // Of a project.
    bool force = false;      // Of files.
    bool prompt = false;
    ModifiedFileChoice choice = ModifiedFileChoice::AutomaticMerge;
    bool shiftOnly = false;
};

class CGetDlg : public Dialog {
    Q_OBJECT

public:
    CGetDlg(const QString& item, bool forProject, const GetOptions& preset, QWidget* parent);

    GetOptions Options() const;

private:
    QCheckBox* writable_;
    QCheckBox* recursive_;
    QCheckBox* force_;
    ModifiedFileChoices* choices_;
    QCheckBox* prompt_;
    QCheckBox* shiftOnly_;
};

}  // namespace ryx
