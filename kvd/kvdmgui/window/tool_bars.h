#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QCoreApplication>

#include "kvd/kvdmgui/window/host.h"

class QAction;
class QMainWindow;
class QToolBar;

namespace kvdmgui {

// The toolbars of a main window, of which each kind of document shows its own.
class ToolBars {
    Q_DECLARE_TR_FUNCTIONS(kvdmgui::ToolBars)

public:
    ToolBars(QMainWindow& window, Host& host);

    void Refresh(DocumentKind kind, const std::function<bool(ViewCommand)>& isAvailable);

private:
    struct Band {
        QToolBar* bar;
        std::vector<DocumentKind> kinds;
    };

    void AddBand(QMainWindow& window, const QString& name, std::vector<DocumentKind> kinds,
                 std::initializer_list<ViewCommand> buttons);
    void SetChecked(ViewCommand command, bool checked);

    Host& host_;
    std::map<ViewCommand, QAction*> actions_;
    std::vector<Band> bands_;
};

}  // namespace kvdmgui
