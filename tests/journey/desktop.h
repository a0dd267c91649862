#pragma once

#include <functional>

#include <QProcess>
#include <QStringList>

namespace test {

// A real X server with a window manager, for the programs that the test starts, and a keyboard and a mouse to work
// them with. A step that does not come about throws.
class Desktop {
public:
    Desktop();
    ~Desktop();

    // Waits until the window that has the keyboard has a title that begins like this.
    void AwaitWindow(const QString& title);
    void AwaitMessage();
    void Press(const QStringList& keys);
    // A window drops keys while it is busy, and shows nothing that tells when it is not: so these are pressed again
    // until the window with the title has come.
    void PressToOpen(const QStringList& keys, const QString& title);
    // At a place in the active window, given as shares of its width and height.
    void RightClick(double x, double y);

    void Await(const QString& what, const std::function<bool()>& condition);

private:
    QString Xdotool(const QStringList& arguments);
    QString ActiveTitle();

    QProcess server_;
    QProcess windowManager_;
};

}  // namespace test
