#include "client/dialogs/help/help_dialogs.h"

#include "client/dialogs/controls/icons.h"
#include "client/dialogs/help/hyper_link.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace ryx {
namespace {

constexpr int kLogoSize = 72;

CHyperLink* GuideLink(const QString& section, const QString& text) {
    QUrl url = QUrl::fromLocalFile(UsersGuidePath());
    url.setFragment(section);
    return new CHyperLink(section, text, url.toString(QUrl::FullyEncoded));
}

void FocusClose(QDialogButtonBox* buttons) {
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setText(Dialog::tr("&Close"));
    close->setFocus();
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : Dialog("aboutDlg", tr("About Telvaro"), parent) {
    QLabel* logo = Label({});
    logo->setPixmap(Icon("ryx").pixmap(kLogoSize));
    logo->setMargin(fontMetrics().height() / 2);
    QLabel* title = Label(tr("Telvaro"));
    QFont large = title->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 3 / 2);
    title->setFont(large);

    FocusClose(SetBody(
        {Row({Column({logo, Stretch()}),
              Grow(Column({title, Label(tr("Version 4.1 (no cryptography)"), "version"),
                           Label(tr("Made by Quenmarrow.")), Label(tr("Copyright Quenmarrow. All rights reserved.")),
                           GuideLink("about", tr("About Telvaro and Quenmarrow"))}))})},
        QDialogButtonBox::Close));
    SetInitialSize(56);
}

CSupportDlg::CSupportDlg(QWidget* parent) : Dialog("supportDlg", tr("Telvaro Support and Information"), parent) {
    FocusClose(
        SetBody({Form({{tr("For the latest version and product information, visit:"),
                        GuideLink("about", tr("Product information"))},
                       {tr("For technical support and FAQs, visit:"), GuideLink("support", tr("Support and FAQs"))},
                       {tr("For pricing information, or to purchase Telvaro, visit:"),
                        GuideLink("purchase", tr("Pricing and purchase"))}})},
                QDialogButtonBox::Close));
    SetInitialSize(60);
}

QString UsersGuidePath() {
    return platform::JoinPath(platform::ProgramFolder(), "classichelp.html");
}

}  // namespace ryx
