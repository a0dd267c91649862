#pragma once

#include <QLabel>
#include <QPainter>

#include "kvd/kvdmgui/kvdmgui.h"
#include "platform/file_names.h"

namespace kvdmgui {

// Names a panel in one line. A pathname that is too long loses its middle.
class TitleLabel : public QLabel {
public:
    TitleLabel() {
        setObjectName("panelTitle");
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    void Show(const PanelSpec& panel) {
        setText(panel.title.isEmpty() ? platform::ShownPath(panel.pathname) : panel.title);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawText(rect(), Qt::AlignVCenter | Qt::TextSingleLine,
                                fontMetrics().elidedText(text(), Qt::ElideMiddle, width()));
    }
};

}  // namespace kvdmgui
