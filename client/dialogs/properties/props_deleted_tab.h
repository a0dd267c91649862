#pragma once

#include "client/core/protocol/replies.h"
#include "client/core/settings/setting.h"
#include "client/dialogs/controls/layout.h"
#include "client/dialogs/controls/text_list.h"

namespace ryx {

// A project's deleted files and subprojects. Only the client can recover or purge them.
class CPropsDeletedTab : public QWidget {
    Q_OBJECT

public:
    CPropsDeletedTab(const ItemProperties& project, Program program);

    // To be called when the request that a signal asked for has ended, however it did.
    void DeletedItemDone(bool success);

signals:
    // For a subproject, `project` is its own path and `file` is empty.
    void recoverRequested(const QString& project, const QString& file);
    void purgeRequested(const QString& project, const QString& file);

private:
    using Signal = void (CPropsDeletedTab::*)(const QString&, const QString&);

    void Purge();
    void Request(Signal signal);
    void UpdateButtons();

    QString project_;
    int pendingRow_ = -1;
    TextList* items_;
    QPushButton* recover_ = PushButton("recover", tr("Re&cover"));
    QPushButton* purge_ = PushButton("purge", tr("&Purge"));
};

}  // namespace ryx
