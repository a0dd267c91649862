#include <QApplication>

#include "kvd/kvdm/application.h"
#include "look/program_style.h"

int main(int argc, char** argv) {
    // Qt gets the program's name only: it would take any argument that looks like one of its own options.
    int qtArgc = 1;
    const QApplication qt(qtArgc, argv);
    QApplication::setStyle(new look::ProgramStyle);

    QStringList tokens;
    for (int i = 0; i < argc; ++i) tokens << QString::fromLocal8Bit(argv[i]);

    kvdm::Application application;
    QObject::connect(&application, &kvdm::Application::LastWindowClosed, &QApplication::quit);
    QApplication::setQuitOnLastWindowClosed(false);
    application.Start(tokens);
    return QApplication::exec();
}
