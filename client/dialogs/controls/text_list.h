#pragma once

#include <QStringListModel>

#include "client/dialogs/controls/sel_list_ctrl.h"

namespace ryx {

// A list of plain texts without a header, which scrolls sideways for long ones.
class TextList : public CSelListCtrl {
    Q_OBJECT

public:
    explicit TextList(const QString& name, const QStringList& texts = {}, SelectionMode mode = SingleSelection);

    QStringList Texts() const { return model_->stringList(); }
    void SetTexts(const QStringList& texts) { model_->setStringList(texts); }
    void SelectRow(int row) { setCurrentIndex(model_->index(row)); }

private:
    QStringListModel* model_;
};

}  // namespace ryx
