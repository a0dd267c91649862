#include "kvd/kvdmgui/window/status_bar.h"

#include <algorithm>
#include <vector>

#include <QLabel>

namespace kvdmgui {
namespace {

constexpr int kCellPadding = 10;

struct LegendCell {
    QString text;
    Slot slot;
};

std::vector<LegendCell> LegendOf(DocumentKind kind) {
    if (kind == DocumentKind::None) return {};
    if (kind == DocumentKind::Folder) {
        return {{StatusBar::tr("Left Only"), Slot::LeftOnly},
                {StatusBar::tr("Different"), Slot::Different},
                {StatusBar::tr("Right Only"), Slot::RightOnly},
                {StatusBar::tr("Errors"), Slot::FolderError}};
    }
    std::vector<LegendCell> legend{{StatusBar::tr("Deleted"), Slot::Deleted},
                                   {StatusBar::tr("Changed"), Slot::Changed},
                                   {StatusBar::tr("Inserted"), Slot::Inserted}};
    if (kind == DocumentKind::Merge) legend.push_back({StatusBar::tr("Conflict"), Slot::Conflict});
    return legend;
}

}  // namespace

StatusBar::StatusBar() : text_(new QLabel) {
    // In a narrow window the texts are cut, so that they do not set its least width.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    for (QLabel*& cell : cells_) {
        cell = new QLabel;
        cell->setObjectName("legendCell");
        cell->setAlignment(Qt::AlignCenter);
        cell->setAutoFillBackground(true);
        addWidget(cell);
    }
    text_->setObjectName("statusText");
    addPermanentWidget(text_);
}

void StatusBar::SetLegend(DocumentKind kind, const ColorTable& colors) {
    const std::vector<LegendCell> legend = LegendOf(kind);
    int widest = 0;
    for (const LegendCell& cell : legend) widest = std::max(widest, fontMetrics().horizontalAdvance(cell.text));

    for (size_t i = 0; i < cells_.size(); ++i) {
        cells_[i]->setVisible(i < legend.size());
        if (i >= legend.size()) continue;
        QPalette palette;
        palette.setColor(QPalette::Window, colors.Background(legend[i].slot));
        palette.setColor(QPalette::WindowText, colors.Foreground(legend[i].slot));
        cells_[i]->setPalette(palette);
        cells_[i]->setText(legend[i].text);
        cells_[i]->setFixedWidth(widest + 2 * kCellPadding);
    }
}

void StatusBar::SetText(const QString& text) {
    constexpr qsizetype kLongestText = 2047;
    text_->setText(text.left(kLongestText));
}

}  // namespace kvdmgui
