#pragma once

#include <QComboBox>

namespace ryx {

// An editable combo box that completes what is typed to the first entry that begins with it.
class CAutoCompleteCombo : public QComboBox {
    Q_OBJECT

public:
    explicit CAutoCompleteCombo(QWidget* parent = nullptr);

signals:
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Complete(const QString& typed);

    bool complete_ = true;
};

}  // namespace ryx
