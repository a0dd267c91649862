#pragma once

#include <QDateEdit>

#include "client/core/protocol/requests.h"
#include "client/dialogs/controls/dialog.h"

namespace ryx {

// Asks how much of a project's history is wanted.
class CProjectHistoryDlg : public Dialog {
    Q_OBJECT

public:
    explicit CProjectHistoryDlg(QWidget* parent);

    requests::ProjectHistoryOptions Options() const;

private:
    // A date that counts only while its box is ticked.
    struct Limit {
        Limit(const QString& name, const QString& label);
        QString Text() const;
        bool IsValid() const;

        QCheckBox* box;
        QDateEdit* date;
    };

    bool Validate() override;

    QCheckBox* recursive_ = CheckBox("recursive", tr("&Recursive"));
    QCheckBox* includeFiles_ = CheckBox("includeFiles", tr("&Include file histories"), true);
    Limit from_{"from", tr("&From:")};
    Limit to_{"to", tr("&To:")};
};

}  // namespace ryx
