// kvdm, except that it ends as soon as it has painted the comparison or, without arguments, the empty window.

#include <cstdlib>

#include <QApplication>
#include <QTimer>

#include "kvd/kvdm/application.h"
#include "look/program_style.h"

namespace {

class ExitAfterPaint : public QObject {
public:
    explicit ExitAfterPaint(QString widget) : widget_(std::move(widget)) {}

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->objectName() == widget_) {
            QTimer::singleShot(0, [] { std::_Exit(EXIT_SUCCESS); });
        }
        return false;
    }

private:
    QString widget_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setStyle(new look::ProgramStyle);
    ExitAfterPaint watcher(argc > 1 ? "textPane" : "mainWindow");
    qt.installEventFilter(&watcher);

    kvdm::Application application;
    application.Start(QApplication::arguments());
    return QApplication::exec();
}
