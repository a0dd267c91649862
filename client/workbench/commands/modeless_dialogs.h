#pragma once

#include <map>

#include <QPointer>

#include "client/dialogs/controls/dialog.h"

namespace ryx {

enum class Modeless { History, Properties, Share, SearchResults, CheckIn };

// The dialogs that stay open beside the main window, at most one of each kind.
class ModelessDialogs : public QObject {
    Q_OBJECT

public:
    // Closes an earlier dialog of that kind. The dialog deletes itself when it closes.
    void Show(Modeless kind, Dialog* dialog);
    void CloseAll();

    // Null when none is open.
    template <typename T = Dialog>
    T* Find(Modeless kind) const {
        const auto slot = open_.find(kind);
        return slot == open_.end() ? nullptr : qobject_cast<T*>(slot->second.data());
    }

signals:
    void changed();

private:
    std::map<Modeless, QPointer<Dialog>> open_;
};

}  // namespace ryx
