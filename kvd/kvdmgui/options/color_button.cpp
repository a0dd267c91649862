#include "kvd/kvdmgui/options/color_button.h"

#include <QColorDialog>
#include <QPainter>

namespace kvdmgui {
namespace {

constexpr int kSwatchInset = 6;

}  // namespace

ColorButton::ColorButton() {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &ColorButton::Pick);
}

void ColorButton::SetColor(const QColor& color) {
    color_ = color;
    setToolTip(color.name());
    update();
}

void ColorButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(color_);
    painter.drawRect(rect().adjusted(kSwatchInset, kSwatchInset, -kSwatchInset - 1, -kSwatchInset - 1));
}

void ColorButton::Pick() {
    QColorDialog dialog(color_, this);
    dialog.setObjectName("colorDialog");
    if (dialog.exec() == QDialog::Accepted) SetColor(dialog.selectedColor());
}

}  // namespace kvdmgui
