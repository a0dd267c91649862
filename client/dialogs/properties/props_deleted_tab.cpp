#include "client/dialogs/properties/props_deleted_tab.h"

#include <utility>

#include "client/core/model/database_path.h"
#include "client/dialogs/controls/messages.h"

namespace ryx {

CPropsDeletedTab::CPropsDeletedTab(const ItemProperties& project, Program program)
    : project_(project.project), items_(new TextList("deletedItems", project.deletedItems)) {
    setLayout(Row({Grow(items_), Column({recover_, purge_, Stretch()})}));
    for (QPushButton* button : {recover_, purge_}) button->setVisible(program == Program::Client);

    connect(recover_, &QPushButton::clicked, this, [this] { Request(&CPropsDeletedTab::recoverRequested); });
    connect(purge_, &QPushButton::clicked, this, &CPropsDeletedTab::Purge);
    connect(items_, &TextList::selectedRowsChanged, this, &CPropsDeletedTab::UpdateButtons);
    items_->SelectRow(0);
    UpdateButtons();
}

void CPropsDeletedTab::DeletedItemDone(bool success) {
    const int row = std::exchange(pendingRow_, -1);
    if (success && row >= 0) items_->model()->removeRow(row);
    UpdateButtons();
}

void CPropsDeletedTab::Purge() {
    const QString question = tr("Purge cannot be undone; information will be lost permanently!\nContinue Anyway?");
    if (AskYesNo(this, question, QMessageBox::Warning)) Request(&CPropsDeletedTab::purgeRequested);
}

void CPropsDeletedTab::Request(Signal signal) {
    const QString name = items_->Texts().value(items_->GetFirstSelected());
    const bool isProject = name.startsWith('$');
    // Without a name the request would mean the project itself.
    if (name.size() == (isProject ? 1 : 0)) return;
    pendingRow_ = items_->GetFirstSelected();
    UpdateButtons();
    emit(this->*signal)(isProject ? JoinDatabasePath(project_, name.mid(1)) : project_, isProject ? QString() : name);
}

void CPropsDeletedTab::UpdateButtons() {
    for (QPushButton* button : {recover_, purge_}) button->setEnabled(pendingRow_ < 0 && items_->HasSelection());
}

}  // namespace ryx
