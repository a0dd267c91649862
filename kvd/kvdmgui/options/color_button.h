#pragma once

#include <QColor>
#include <QPushButton>

namespace kvdmgui {

// Shows a colour as a swatch, and lets the user pick another when pressed.
class ColorButton : public QPushButton {
    Q_OBJECT

public:
    ColorButton();

    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Pick();

    QColor color_;
};

}  // namespace kvdmgui
