#include "client/dialogs/files/file_chooser.h"

#include <QSet>

namespace ryx {

FileChooser::FileChooser(const QString& offeredLabel, const QString& chosenLabel) {
    setLayout(Row({Grow(Labelled(offeredLabel, offeredList_)), Column({Stretch(), add_, remove_, Stretch()}),
                   Grow(Labelled(chosenLabel, chosenList_))}));
    layout()->setContentsMargins({});

    connect(add_, &QPushButton::clicked, this, &FileChooser::Add);
    connect(remove_, &QPushButton::clicked, this, &FileChooser::Remove);
    connect(offeredList_, &TextList::doubleClicked, this, &FileChooser::Add);
    connect(chosenList_, &TextList::doubleClicked, this, &FileChooser::Remove);
    for (TextList* list : {offeredList_, chosenList_}) {
        connect(list, &TextList::selectedRowsChanged, this, &FileChooser::UpdateButtons);
    }
    UpdateButtons();
}

void FileChooser::Offer(const QString& origin, const QStringList& names) {
    QStringList sorted = names;
    sorted.sort(Qt::CaseInsensitive);
    // An unchanged offer keeps its selection.
    if (origin == origin_ && sorted == names_) return;
    origin_ = origin;
    names_ = sorted;
    Refill();
}

void FileChooser::Add() {
    const QStringList offered = offeredList_->Texts();
    for (const int row : offeredList_->GetSelectedItems()) chosen_.push_back({origin_, offered[row]});
    Refill();
    emit chosenChanged();
}

void FileChooser::Remove() {
    for (const int row : chosenList_->GetSelectedItems()) chosen_[row].name.clear();
    std::erase_if(chosen_, [](const ChosenFile& file) { return file.name.isEmpty(); });
    Refill();
    emit chosenChanged();
}

void FileChooser::Refill() {
    QStringList chosenNames;
    QSet<QString> taken;
    for (const ChosenFile& file : chosen_) {
        chosenNames << file.name;
        taken << file.name.toCaseFolded();
    }
    QStringList offered = names_;
    offered.removeIf([&](const QString& name) { return taken.contains(name.toCaseFolded()); });
    offeredList_->SetTexts(offered);
    chosenList_->SetTexts(chosenNames);
    UpdateButtons();
}

void FileChooser::UpdateButtons() {
    add_->setEnabled(offeredList_->HasSelection());
    remove_->setEnabled(chosenList_->HasSelection());
}

}  // namespace ryx
