#include "look/program_style.h"

#include <QIcon>

namespace look {

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* data) const {
    return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, data);
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    switch (icon) {
        case SP_MessageBoxQuestion: return QIcon(":/look/icons/question.svg");
        case SP_MessageBoxInformation: return QIcon(":/look/icons/information.svg");
        case SP_MessageBoxWarning: return QIcon(":/look/icons/warning.svg");
        case SP_MessageBoxCritical: return QIcon(":/look/icons/error.svg");
        default: return QProxyStyle::standardIcon(icon, option, widget);
    }
}

}  // namespace look
