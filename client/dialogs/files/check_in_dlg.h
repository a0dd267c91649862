#pragma once

#include "client/core/protocol/bug_update.h"
#include "client/core/settings/app.h"
#include "client/dialogs/controls/dialog.h"

namespace ryx {

struct CheckInAnswer {
    QString comment;
    bool keepCheckedOut = false;
    bool removeLocalCopy = false;
    bool recursive = false;
    BugUpdate bugs;
};

// Whether each piece between commas and semicolons is blank or begins with a number other than 0.
bool AreValidBugIds(const QString& text);

// Modeless.
class CCheckInDlg : public Dialog {
    Q_OBJECT

public:
    enum class Subject { Project, OneFile, SeveralFiles };

    CCheckInDlg(const CRyxApp& app, Subject subject, QWidget* parent);

    CheckInAnswer Answer() const;
    // What the user typed into the dialog that this one replaces.
    void TakeTypedText(const CCheckInDlg& replaced);
    void SetBugIds(const QStringList& ids);
    // While the client cannot take a command the user may go on typing, but cannot confirm.
    void SetReady(bool ready);
    void SetBusyCursor(bool busy);

signals:
    void diffRequested();
    void browseRequested();

private:
    bool Validate() override;

    bool diffAllowed_;
    QPlainTextEdit* comment_;
    QCheckBox* keepCheckedOut_;
    QCheckBox* removeLocalCopy_;
    QCheckBox* recursive_;
    QLineEdit* bugIds_;
    QPushButton* browse_;
    QCheckBox* resolve_;
    QCheckBox* addComment_;
    QPushButton* diff_;
    QPushButton* ok_;
};

}  // namespace ryx
