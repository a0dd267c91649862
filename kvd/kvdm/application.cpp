#include "kvd/kvdm/application.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>

#include "kvd/kvdm/top_level_window.h"
#include "kvd/kvdm/window_state.h"

namespace kvdm {
namespace {

constexpr QSize kDefaultSize(1200, 760);

}  // namespace

Application::Application() : library_(kvdmgui::KVDMGUI_GetInterface()) {
    QApplication::setWindowIcon(QIcon(kvdmgui::kProgramIcon));

    const QScreen* screen = QApplication::primaryScreen();
    const auto saved = LoadWindowState(screen->virtualSize());
    useSavedPosition_ = saved && !saved->isEmpty();
    place_ = useSavedPosition_ ? *saved : QRect({}, kDefaultSize.boundedTo(screen->availableSize()));
}

Application::~Application() {
    // The library must outlive every window, those that are closed and wait for deletion too.
    qDeleteAll(std::exchange(windows_, {}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kvdmgui::KVDMGUI_ReleaseInterface(library_);
}

TopLevelWindow& Application::Start(const QStringList& tokens) {
    TopLevelWindow& window = NewWindow();
    QTimer::singleShot(0, &window, [&window, tokens] { window.ApplyCommandLine(tokens); });
    return window;
}

TopLevelWindow& Application::NewWindow() {
    auto* window = new TopLevelWindow(
        *library_, {.newWindow = [this]() -> TopLevelWindow& { return NewWindow(); },
                    .openPair = [this](const QString& left, const QString& right) { OpenPair(left, right); }});
    windows_.push_back(window);

    window->resize(place_.size());
    if (std::exchange(useSavedPosition_, false)) window->setGeometry(place_);
    if (maximized_) window->setWindowState(Qt::WindowMaximized);
    window->show();

    connect(window, &TopLevelWindow::PlacementChanged, this, [this, window] { RecordPlacement(*window); });
    connect(window, &TopLevelWindow::Closed, this, [this, window] { Forget(window); });
    return *window;
}

void Application::OpenPair(const QString& left, const QString& right) {
    const auto shown = std::ranges::find_if(windows_, [&](auto* window) { return window->ShowsPair(left, right); });
    if (shown == windows_.end()) {
        // The window has shown why the pair did not open, and is of no use after.
        TopLevelWindow& window = NewWindow();
        if (!window.OpenPair(left, right)) window.close();
        return;
    }

    TopLevelWindow& window = **shown;
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

void Application::RecordPlacement(const TopLevelWindow& window) {
    maximized_ = window.isMaximized();
    if (window.normalGeometry().isValid()) place_ = window.normalGeometry();
}

void Application::Forget(TopLevelWindow* window) {
    std::erase(windows_, window);
    if (!windows_.empty()) return;
    SaveWindowState(place_);
    emit LastWindowClosed();
}

}  // namespace kvdm
