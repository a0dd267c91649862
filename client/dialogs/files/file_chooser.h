#pragma once

#include <vector>

#include "client/dialogs/controls/layout.h"
#include "client/dialogs/controls/text_list.h"

namespace ryx {

struct ChosenFile {
    QString origin;  // The folder or project that holds it.
    QString name;
};

// Two lists between which file names move: those of one folder or project, and those chosen from any.
class FileChooser : public QWidget {
    Q_OBJECT

public:
    FileChooser(const QString& offeredLabel, const QString& chosenLabel);

    // A name that is already chosen, from wherever and in whatever letter case, is not offered.
    void Offer(const QString& origin, const QStringList& names);
    const std::vector<ChosenFile>& Chosen() const { return chosen_; }

signals:
    void chosenChanged();

private:
    void Add();
    void Remove();
    void Refill();
    void UpdateButtons();

    QString origin_;
    QStringList names_;
    std::vector<ChosenFile> chosen_;
    TextList* offeredList_ = new TextList("offeredFiles", {}, TextList::ExtendedSelection);
    TextList* chosenList_ = new TextList("chosenFiles", {}, TextList::ExtendedSelection);
    QPushButton* add_ = PushButton("add", tr("&Add"));
    QPushButton* remove_ = PushButton("remove", tr("&Remove"));
};

}  // namespace ryx
