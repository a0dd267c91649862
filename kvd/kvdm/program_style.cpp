#include "kvd/kvdm/program_style.h"

#include <QIcon>

namespace kvdm {

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* data) const {
    return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, data);
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    switch (icon) {
        case SP_MessageBoxQuestion: return QIcon(":/kvdm_app/icons/question.svg");
        case SP_MessageBoxInformation: return QIcon(":/kvdm_app/icons/information.svg");
        case SP_MessageBoxWarning: return QIcon(":/kvdm_app/icons/warning.svg");
        case SP_MessageBoxCritical: return QIcon(":/kvdm_app/icons/error.svg");
        default: return QProxyStyle::standardIcon(icon, option, widget);
    }
}

}  // namespace kvdm
