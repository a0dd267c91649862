#include "tests/journey/desktop.h"

#include <stdexcept>

#include "tests/support/wait.h"

namespace test {

Desktop::Desktop() {
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1400x900x24", "-nolisten", "tcp", "-noreset"});
    Await("the X server", [this] { return server_.canReadLine(); });
    qputenv("DISPLAY", ':' + server_.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");

    windowManager_.start("openbox", {"--sm-disable", "--startup", "echo ready"});
    Await("the window manager", [this] { return windowManager_.readAll().contains("ready"); });
}

Desktop::~Desktop() {
    for (QProcess* process : {&windowManager_, &server_}) {
        process->terminate();
        process->waitForFinished();
    }
}

void Desktop::AwaitWindow(const QString& title) {
    Await("the window " + title, [&] { return ActiveTitle().startsWith(title); });
}

void Desktop::AwaitMessage() {
    Await("a message box", [this] { return ActiveTitle() == "Telvaro"; });
}

void Desktop::Press(const QStringList& keys) {
    Xdotool(QStringList{"key", "--delay", "50"} + keys);
}

void Desktop::PressToOpen(const QStringList& keys, const QString& title) {
    const QString from = ActiveTitle();
    Await("the window " + title, [&] {
        if (ActiveTitle() == from) Press(keys);
        return WaitUntil([&] { return ActiveTitle().startsWith(title); }, std::chrono::seconds(5));
    });
}

void Desktop::RightClick(double x, double y) {
    const QString window = Xdotool({"getactivewindow"});
    const QStringList size = Xdotool({"getwindowgeometry", window}).section(' ', -1).split('x');
    const auto share = [&](int axis, double part) { return QString::number(qRound(size.value(axis).toInt() * part)); };
    Xdotool({"mousemove", "--window", window, share(0, x), share(1, y), "click", "3"});
}

void Desktop::Await(const QString& what, const std::function<bool()>& condition) {
    if (WaitUntil(condition)) return;
    throw std::runtime_error(("Waited in vain for " + what + "; the active window is " + ActiveTitle()).toStdString());
}

QString Desktop::Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    xdotool.waitForFinished();
    return xdotool.readAllStandardOutput().trimmed();
}

QString Desktop::ActiveTitle() {
    return Xdotool({"getactivewindow", "getwindowname"});
}

}  // namespace test
