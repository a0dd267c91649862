#include "client/dialogs/controls/text_list.h"

namespace ryx {

TextList::TextList(const QString& name, const QStringList& texts, SelectionMode mode)
    : model_(new QStringListModel(texts, this)) {
    setObjectName(name);
    setModel(model_);
    setSelectionMode(mode);
    setHeaderHidden(true);
    // The last section stretches to the view's edge, but never below its own width.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { resizeColumnToContents(0); });
    resizeColumnToContents(0);
}

}  // namespace ryx
