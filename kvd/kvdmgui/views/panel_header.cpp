#include "kvd/kvdmgui/views/panel_header.h"

#include <algorithm>

#include <QBoxLayout>
#include <QToolButton>

#include "kvd/kvdmgui/views/title_label.h"
#include "kvd/kvdmgui/window/icons.h"
#include "kvd/kvdmgui/window/prompts.h"

namespace kvdmgui {

PanelHeader::PanelHeader(QWidget* parent) : QWidget(parent), title_(new TitleLabel) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(title_, 1);
    modified_ = AddSign("modifiedSign", "modified", tr("File has been Modified"));
    readOnly_ = AddSign("readOnlySign", "read_only", tr("File is Read Only"));
}

QToolButton* PanelHeader::AddSign(const QString& name, const QString& icon, const QString& text) {
    auto* sign = new QToolButton;
    sign->setObjectName(name);
    sign->setIcon(Icon(icon));
    sign->setToolTip(text);
    sign->setAutoRaise(true);
    sign->setFocusPolicy(Qt::NoFocus);
    layout()->addWidget(sign);
    connect(sign, &QToolButton::clicked, this, [this, text] { ShowNotice(this, text, QMessageBox::Critical); });
    return sign;
}

void PanelHeader::ShowState(const PanelSpec& panel, bool modified) {
    title_->Show(panel);
    modified_->setVisible(modified);
    readOnly_->setVisible(panel.readOnly);
}

void PanelHeader::SetTitleFont(QFont font, bool current) {
    font.setBold(current);
    title_->setFont(font);
}

int PanelHeader::Height() const {
    return std::max(title_->fontMetrics().lineSpacing(), modified_->sizeHint().height());
}

}  // namespace kvdmgui
