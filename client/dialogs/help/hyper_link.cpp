#include "client/dialogs/help/hyper_link.h"

#include <cerrno>

#include <QApplication>
#include <QFileInfo>
#include <QPainter>

#include "client/dialogs/controls/desktop.h"
#include "client/dialogs/controls/messages.h"

namespace ryx {
namespace {

struct Shades {
    QRgb onLight;
    QRgb onDark;
};
constexpr Shades kLink{qRgb(0, 0, 255), qRgb(120, 170, 255)};
constexpr Shades kVisited{qRgb(128, 0, 128), qRgb(210, 150, 230)};
constexpr Shades kFocused{qRgb(0, 128, 128), qRgb(90, 210, 210)};

QString ErrorText(int error) {
    switch (error) {
        case EAGAIN: return CHyperLink::tr("The operating system is out\nof memory or resources.");
        case ENOENT: return CHyperLink::tr("The specified file was not found.");
        case ENOTDIR: return CHyperLink::tr("The specified path was not found.");
        case EACCES: return CHyperLink::tr("The operating system denied\naccess to the specified file.");
        case ENOMEM: return CHyperLink::tr("There was not enough memory to complete the operation.");
        case ENOEXEC: return CHyperLink::tr("The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).");
        case ETXTBSY: return CHyperLink::tr("A sharing violation occurred. ");
        case ELIBACC:
        case ELIBBAD: return CHyperLink::tr("The specified dynamic-link library was not found.");
        case ENOTSUP: return CHyperLink::tr("There is no application associated\nwith the given filename extension.");
        default: return CHyperLink::tr("Unknown Error (%1) occurred.").arg(error);
    }
}

}  // namespace

CHyperLink::CHyperLink(const QString& name, const QString& text, const QString& address) : url_(address) {
    if (url_.scheme().isEmpty() && address.indexOf('@') > 0) url_ = QUrl("mailto:" + address);
    setObjectName(name);
    setText(text);
    setToolTip(PlainToolTip(address));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    connect(this, &QAbstractButton::clicked, this, &CHyperLink::Follow);
}

QSize CHyperLink::sizeHint() const {
    return fontMetrics().size(Qt::TextSingleLine, text());
}

void CHyperLink::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(TextColour());
    painter.drawText(rect(), Qt::AlignVCenter | Qt::TextSingleLine, text());
}

// The pointer alone changes no colour: the cursor already shows that the text is a link.
QColor CHyperLink::TextColour() const {
    Shades shades = visited_ ? kVisited : kLink;
    if (hasFocus()) shades = kFocused;
    const bool dark = palette().window().color().lightness() < palette().windowText().color().lightness();
    return dark ? shades.onDark : shades.onLight;
}

void CHyperLink::Follow() {
    if (url_.isLocalFile() && !QFileInfo::exists(url_.toLocalFile())) {
        ReportFailure(ENOENT);
        return;
    }
    visited_ = true;
    update();
    OpenOnDesktop(url_.toString(QUrl::FullyEncoded), this,
                  [this](platform::Status status) { ReportFailure(status.Errno()); });
}

void CHyperLink::ReportFailure(int error) {
    visited_ = false;
    QApplication::beep();
    ShowMessage(window(), tr("Can't open link:\n\n%1").arg(ErrorText(error)));
}

}  // namespace ryx
