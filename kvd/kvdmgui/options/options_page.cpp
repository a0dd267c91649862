#include "kvd/kvdmgui/options/options_page.h"

#include <utility>

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "kvd/kvdmgui/options/color_button.h"
#include "kvd/kvdmgui/settings/color_table.h"

namespace kvdmgui {
namespace {

constexpr int kLongestList = 1023;

}  // namespace

OptionsPage::OptionsPage(Id id, const QString& title) : id_(id), page_(new QVBoxLayout(this)) {
    setWindowTitle(title);
    page_->setContentsMargins({});
    page_->addStretch();
}

void OptionsPage::Fill(const Settings& settings) {
    for (const Binding& binding : bindings_) binding.fill(settings);
}

bool OptionsPage::Apply(Settings& settings) const {
    bool changed = false;
    for (const Binding& binding : bindings_) changed |= binding.apply(settings);
    return changed;
}

QBoxLayout* OptionsPage::AddGroup(const QString& title) {
    auto* box = new QGroupBox(title);
    AddToPage(box);
    group_ = new QVBoxLayout(box);
    return group_;
}

QWidget* OptionsPage::MakeCheckBox(const QString& text, const QString& name, const BoolKey& key) {
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    Bind({.fill = [box, key](const Settings& settings) { box->setChecked(settings.Get(key)); },
          .apply = [box, key](Settings& settings) { return settings.Set(key, box->isChecked()); }});
    return box;
}

void OptionsPage::AddCheckBox(const QString& text, const QString& name, const BoolKey& key) {
    group_->addWidget(MakeCheckBox(text, name, key));
}

QLineEdit* OptionsPage::AddLineEdit(const QString& name, const StringKey& key) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaxLength(kLongestList);
    group_->addWidget(edit);
    const auto fill = [edit, key](const Settings& settings) {
        edit->setText(settings.Get(key));
        edit->setCursorPosition(0);
    };
    Bind({.fill = fill, .apply = [edit, key](Settings& settings) { return settings.Set(key, edit->text()); }});
    return edit;
}

void OptionsPage::AddColorRows(std::span<const ColorRow> rows) {
    enum Column { Label, Foreground, Background };
    auto* grid = new QGridLayout;
    group_->addLayout(grid);
    grid->setColumnStretch(Label, 1);
    grid->addWidget(new QLabel(tr("Foreground")), 0, Foreground, Qt::AlignCenter);
    grid->addWidget(new QLabel(tr("Background")), 0, Background, Qt::AlignCenter);

    for (const ColorRow& row : rows) {
        const int line = grid->rowCount();
        auto* label = new QLabel(row.label);
        grid->addWidget(label, line, Label);
        if (row.foreground)
            grid->addWidget(MakeColorButton(row.name + "Foreground", *row.foreground), line, Foreground);
        grid->addWidget(MakeColorButton(row.name + "Background", *row.background), line, Background);
        label->setBuddy(grid->itemAtPosition(line, row.foreground ? Foreground : Background)->widget());
    }
}

void OptionsPage::AddRestoreButton(const QString& name) {
    auto* button = new QPushButton(tr("Restore Defaults"));
    button->setObjectName(name);
    button->setAutoDefault(false);
    AddToPage(button, Qt::AlignRight);

    const size_t first = std::exchange(restorable_, bindings_.size());
    connect(button, &QPushButton::clicked, this, [this, first, end = restorable_] {
        for (size_t i = first; i < end; ++i) bindings_[i].fill(Settings());
    });
}

void OptionsPage::AddToPage(QWidget* widget, Qt::Alignment alignment) {
    page_->insertWidget(page_->count() - 1, widget, 0, alignment);
}

ColorButton* OptionsPage::MakeColorButton(const QString& name, const LongKey& key) {
    auto* button = new ColorButton;
    button->setObjectName(name);
    Bind({.fill = [button, key](const Settings& settings) { button->SetColor(ColorFromSetting(settings.Get(key))); },
          .apply = [button, key](Settings& settings) { return settings.Set(key, SettingFromColor(button->Color())); }});
    return button;
}

}  // namespace kvdmgui
