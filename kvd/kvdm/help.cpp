#include "kvd/kvdm/help.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include "kvd/kvdmgui/kvdmgui.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/programs.h"

namespace kvdm {
namespace {

constexpr char kVersion[] = "1.1.0 (171)";
constexpr int kAboutIconSize = 72;
constexpr int kAboutSpacing = 18;

void ReportMissingHelp(QWidget* parent) {
    QMessageBox::critical(parent, QObject::tr("Quenmarrow Kolvane - Error"),
                          QObject::tr("Cannot find or load help file."));
}

}  // namespace

void ShowHelpContents(QWidget* parent) {
    const QString guide = platform::JoinPath(platform::ProgramFolder(), "kvdm.html");
    const auto reportLater = [window = QPointer(parent)] {
        QMetaObject::invokeMethod(qApp, [window] {
            if (window) ReportMissingHelp(window);
        });
    };
    if (!platform::IsReadable(guide) || !platform::OpenWithDesktop(guide, reportLater)) ReportMissingHelp(parent);
}

void ShowAboutBox(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName("aboutDialog");
    dialog.setWindowTitle(QObject::tr("About Quenmarrow Kolvane"));

    auto* icon = new QLabel;
    icon->setPixmap(QIcon(kvdmgui::kProgramIcon).pixmap(kAboutIconSize));
    auto* name = new QLabel(QObject::tr("<h2>Quenmarrow Kolvane</h2>Visual comparison and merge of files and folders"));
    auto* version = new QLabel(kVersion);
    version->setObjectName("version");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);

    auto* layout = new QGridLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(kAboutSpacing, kAboutSpacing, kAboutSpacing, kAboutSpacing);
    layout->setHorizontalSpacing(kAboutSpacing);
    layout->addWidget(icon, 0, 0, 2, 1);
    layout->addWidget(name, 0, 1);
    layout->addWidget(version, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
    dialog.exec();
}

}  // namespace kvdm
