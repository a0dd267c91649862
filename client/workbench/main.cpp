#include <QApplication>

#include "client/dialogs/controls/messages.h"
#include "client/workbench/frame/main_frame.h"
#include "look/program_style.h"

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QApplication::setApplicationName(ryx::kProductName);
    QApplication::setStyle(new look::ProgramStyle);

    ryx::CRyxApp app;
    app.LoadSettings();
    ryx::CMainFrame frame(app);
    QMetaObject::invokeMethod(&frame, &ryx::CMainFrame::Start, Qt::QueuedConnection);
    const int exitCode = QApplication::exec();
    app.SaveSettings();
    return exitCode;
}
