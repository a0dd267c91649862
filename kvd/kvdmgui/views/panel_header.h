#pragma once

#include <QWidget>

#include "kvd/kvdmgui/kvdmgui.h"

class QToolButton;

namespace kvdmgui {

class TitleLabel;

// Above a panel: its title, and the signs for a modified and for a read-only file.
class PanelHeader : public QWidget {
    Q_OBJECT

public:
    explicit PanelHeader(QWidget* parent);

    void ShowState(const PanelSpec& panel, bool modified);
    void SetTitleFont(QFont font, bool current);
    // The same whether or not a sign shows.
    int Height() const;

private:
    QToolButton* AddSign(const QString& name, const QString& icon, const QString& text);

    TitleLabel* title_;
    QToolButton* modified_ = nullptr;
    QToolButton* readOnly_ = nullptr;
};

}  // namespace kvdmgui
