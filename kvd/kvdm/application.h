#pragma once

#include <vector>

#include <QObject>
#include <QRect>
#include <QStringList>

#include "kvd/kvdmgui/kvdmgui.h"

namespace kvdm {

class TopLevelWindow;

// Holds the window library and the top-level windows, and decides where each new window goes.
class Application : public QObject {
    Q_OBJECT

public:
    Application();
    ~Application() override;

    // Shows the first window. The command line is applied to it once the event loop runs.
    TopLevelWindow& Start(const QStringList& tokens);

    // Oldest first.
    const std::vector<TopLevelWindow*>& Windows() const { return windows_; }

signals:
    void LastWindowClosed();

private:
    TopLevelWindow& NewWindow();
    void OpenPair(const QString& left, const QString& right);
    void RecordPlacement(const TopLevelWindow& window);
    void Forget(TopLevelWindow* window);

    const kvdmgui::Interface* library_;
    std::vector<TopLevelWindow*> windows_;
    QRect place_;
    bool useSavedPosition_ = false;
    bool maximized_ = false;
};

}  // namespace kvdm
