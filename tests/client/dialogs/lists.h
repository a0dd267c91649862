#pragma once

#include <QPushButton>

#include "client/dialogs/controls/sel_list_ctrl.h"
#include "tests/support/windows/widgets.h"

namespace test {

// The texts of one column of the list of that name.
inline QStringList ListTexts(const QWidget& parent, const QString& name, int column = 0) {
    const QAbstractItemModel* model = Child<ryx::CSelListCtrl>(parent, name).model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) texts << model->index(row, column).data().toString();
    return texts;
}

// Selects exactly the rows whose first cell is one of these.
inline void SelectInList(const QWidget& parent, const QString& name, const QStringList& wanted) {
    const QStringList texts = ListTexts(parent, name);
    std::vector<int> rows;
    for (int row = 0; row < texts.size(); ++row) {
        if (wanted.contains(texts[row])) rows.push_back(row);
    }
    if (std::ssize(rows) != wanted.size())
        throw std::runtime_error("No such rows among " + texts.join(',').toStdString());
    Child<ryx::CSelListCtrl>(parent, name).SelectRows(rows);
}

// The sorted names of the push buttons that can be pressed, separated by blanks.
inline QString UsableButtons(const QWidget& parent) {
    QStringList names;
    for (const auto* button : parent.findChildren<QPushButton*>()) {
        if (button->isVisible() && button->isEnabled()) names << button->objectName();
    }
    names.sort();
    return names.join(' ');
}

}  // namespace test
