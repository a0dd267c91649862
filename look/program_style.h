#pragma once

#include <QProxyStyle>

namespace look {

// What both programs look like: the desktop's style, with plain dialog buttons and with message icons that match
// those of their toolbars.
class ProgramStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace look
