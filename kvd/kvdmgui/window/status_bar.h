#pragma once

#include <array>

#include <QStatusBar>

#include "kvd/kvdmgui/window/host.h"

class QLabel;

namespace kvdmgui {

// The legend of the colours at the left, and one line of text at the right.
class StatusBar : public QStatusBar {
    Q_OBJECT

public:
    StatusBar();

    void SetLegend(DocumentKind kind, const ColorTable& colors);
    void SetText(const QString& text);

private:
    std::array<QLabel*, 4> cells_{};
    QLabel* text_;
};

}  // namespace kvdmgui
