#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QStringList>

#include "client/core/protocol/bug_update.h"
#include "client/dialogs/controls/dialog.h"
#include "client/dialogs/controls/layout.h"

namespace scc {

// Asks which bugs the next check-in is about.
class CUpdateBugsDlg : public ryx::Dialog {
    Q_OBJECT

public:
    explicit CUpdateBugsDlg(QWidget* parent);

    ryx::BugUpdate Update() const;
    void SetBugIds(const QStringList& ids) { bugIds_->setText(ids.join(',')); }

signals:
    void browseRequested();

private:
    bool Validate() override;

    QLineEdit* bugIds_ = ryx::LineEdit("bugIds");
    QCheckBox* resolve_ = ryx::CheckBox("resolve", tr("&Resolve"));
    QCheckBox* addComment_ = ryx::CheckBox("addComment", tr("&Add Check In Comment"));
};

}  // namespace scc
