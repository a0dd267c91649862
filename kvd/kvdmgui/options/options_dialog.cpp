#include "kvd/kvdmgui/options/options_dialog.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>

#include "kvd/kvdmgui/options/pages.h"

namespace kvdmgui {
namespace {

constexpr int kTitlePoints = 18;
constexpr int kPageWidthInCharacters = 68;
constexpr int kSpacing = 12;

QLabel* MakeTitle() {
    auto* title = new QLabel;
    title->setObjectName("pageTitle");
    QFont font = title->font();
    font.setPointSize(kTitlePoints);
    font.setBold(true);
    title->setFont(font);
    return title;
}

QListWidget* MakePageList(const std::vector<OptionsPage*>& pages) {
    auto* list = new QListWidget;
    list->setObjectName("pageList");
    const QFontMetrics metrics = list->fontMetrics();
    for (const OptionsPage* page : pages) {
        auto* item = new QListWidgetItem(page->windowTitle(), list);
        item->setSizeHint(metrics.size(0, item->text()) + QSize(2 * kSpacing, kSpacing));
    }
    list->setFixedWidth(list->sizeHintForColumn(0) + kSpacing);
    return list;
}

}  // namespace

OptionsDialog::OptionsDialog(Settings& settings, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      pages_{new FolderComparisonsPage, new FolderFiltersPage, new FolderColorsPage,      new FileComparisonsPage,
             new FileDisplayPage,       new FileColorsPage,    new CharacterEncodingsPage} {
    setObjectName("optionsDialog");
    setWindowTitle(tr("Quenmarrow Kolvane Options"));

    QListWidget* list = MakePageList(pages_);
    QLabel* title = MakeTitle();
    auto* stack = new QStackedWidget;
    stack->setMinimumWidth(kPageWidthInCharacters * fontMetrics().averageCharWidth());
    for (OptionsPage* page : pages_) {
        page->Fill(settings);
        stack->addWidget(page);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &OptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OptionsDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->setSpacing(kSpacing);
    layout->addWidget(list, 0, 0, 2, 1);
    layout->addWidget(title, 0, 1);
    layout->addWidget(stack, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
    layout->setRowStretch(1, 1);

    connect(list, &QListWidget::currentRowChanged, this, [this, title, stack](int row) {
        if (row < 0) return;
        current_ = pages_[row];
        stack->setCurrentWidget(current_);
        title->setText(current_->windowTitle());
    });
    const auto remembered = std::ranges::find(pages_, settings.Get(kOptionsPage), &OptionsPage::PageId);
    list->setCurrentRow(remembered == pages_.end() ? 0 : static_cast<int>(remembered - pages_.begin()));
    list->setFocus();
}

void OptionsDialog::accept() {
    settings_.Set(kOptionsPage, current_->PageId());
    bool changed = false;
    for (const OptionsPage* page : pages_) changed |= page->Apply(settings_);
    done(changed ? Accepted : Rejected);
}

}  // namespace kvdmgui
