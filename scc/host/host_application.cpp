#include "scc/host/host_application.h"

#include <atomic>
#include <clocale>
#include <string>

#include <QApplication>
#include <QThread>

#include "look/program_style.h"

namespace scc {
namespace {

enum class Owner { Host, Provider, ProviderWithoutDisplay };

std::atomic<Owner> owner = Owner::Host;

// Qt's names for the displays that the environment offers, the most wanted first.
QByteArrayList OfferedPlatforms() {
    if (const QByteArray chosen = qgetenv("QT_QPA_PLATFORM"); !chosen.isEmpty()) return {chosen};
    QByteArrayList platforms;
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) platforms << "xcb";
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) platforms << "wayland";
    return platforms;
}

Owner MakeApplication() {
    const QByteArrayList offered = OfferedPlatforms();
    // Qt aborts when it can start none of the platforms, so the last needs no display. Qt keeps these three.
    static QByteArray platforms = (offered + QByteArrayList{"minimal"}).join(';');
    static char* arguments[] = {const_cast<char*>("Telvaro"), const_cast<char*>("-platform"), platforms.data(),
                                nullptr};
    static int count = std::size(arguments) - 1;

    if (offered.isEmpty()) {
        new QCoreApplication(count, arguments);
        return Owner::ProviderWithoutDisplay;
    }
    new QApplication(count, arguments);
    QApplication::setStyle(new look::ProgramStyle);
    QApplication::setQuitOnLastWindowClosed(false);
    const QString platform = QApplication::platformName();
    return platform == "minimal" || platform == "offscreen" ? Owner::ProviderWithoutDisplay : Owner::Provider;
}

bool HasWidgets() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

bool IsApplicationThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

}  // namespace

void EnsureApplication() {
    if (QCoreApplication::instance()) return;
    // Other threads may look before the application is whole.
    owner = Owner::ProviderWithoutDisplay;
    // Qt switches the process to the user's locale, which would change how the host reads and prints numbers.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    owner = MakeApplication();
    std::setlocale(LC_ALL, locale.c_str());
}

bool CanShowWindows() {
    return owner != Owner::ProviderWithoutDisplay && HasWidgets() && IsApplicationThread();
}

bool HostHasWindowThreadElsewhere() {
    return QCoreApplication::instance() && owner == Owner::Host && HasWidgets() && !IsApplicationThread();
}

}  // namespace scc
