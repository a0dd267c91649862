#include "kvd/kvdmgui/options/pages.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace kvdmgui {

FolderComparisonsPage::FolderComparisonsPage() : OptionsPage(FolderComparisons, tr("Folder Comparisons")) {
    AddGroup(tr("Default Appearance"));
    AddCheckBox(tr("Hide &Identical Files"), "hideIdentical", kHideIdentical);
    AddCheckBox(tr("Hide Files Without &Peers"), "hidePeerless", kHideSingletons);
    AddRestoreButton();
}

FolderFiltersPage::FolderFiltersPage() : OptionsPage(FolderFilters, tr("Folder Filters")) {
    AddGroup(tr("File Suffixes to Leave Out"));
    AddCheckBox(tr("&Ignore File Suffix Filters"), "ignoreFileSuffixes", kIgnoreFileSuffixes);
    AddLineEdit("fileSuffixes", kFileSuffixes);
    AddRestoreButton("restoreSuffixes");

    AddGroup(tr("Directories to Leave Out"));
    AddCheckBox(tr("I&gnore Directory Filters"), "ignoreDirectoryFilters", kIgnoreDirectoryFilters);
    AddLineEdit("directoryFilters", kDirectoryFilters);
    AddRestoreButton("restoreDirectories");
}

FolderColorsPage::FolderColorsPage() : OptionsPage(FolderColors, tr("Folder Colors")) {
    const ColorRow rows[] = {
        {tr("&Different"), "different", &kFolderDifferentFg, &kFolderDifferentBg},
        {tr("&Errors/Conflicts"), "error", &kFolderErrorFg, &kFolderErrorBg},
        {tr("&Identical"), "identicalFile", &kFolderIdenticalFg, &kFolderIdenticalBg},
        {tr("&Left Only"), "leftOnly", &kFolderLeftOnlyFg, &kFolderLeftOnlyBg},
        {tr("&Right Only"), "rightOnly", &kFolderRightOnlyFg, &kFolderRightOnlyBg},
    };
    AddGroup(tr("Rows"));
    AddColorRows(rows);
    AddRestoreButton();
}

FileComparisonsPage::FileComparisonsPage() : OptionsPage(FileComparisons, tr("File Comparisons")) {
    AddGroup(tr("Compare Options"));
    AddCheckBox(tr("Ignore Differences in &Whitespace"), "ignoreWhitespace", kIgnoreWhitespace);
    AddCheckBox(tr("Ignore Differences in &Case"), "ignoreCase", kIgnoreCase);
    AddRestoreButton();
}

FileDisplayPage::FileDisplayPage() : OptionsPage(FileDisplay, tr("File Display")) {
    auto* form = new QFormLayout;
    AddGroup(tr("Text Display"))->addLayout(form);
    form->addRow(new QLabel(tr("Tab Width:")), MakeTabWidths());
    QLayout* sizes = MakeTextSizes();
    auto* sizeLabel = new QLabel(tr("Text &Size:"));
    form->addRow(sizeLabel, sizes);
    sizeLabel->setBuddy(sizes->itemAt(0)->widget());
    const auto addCheckBox = [&](const QString& label, const QString& name, const BoolKey& key) {
        form->addRow(label, MakeCheckBox({}, name, key));
    };
    addCheckBox(tr("Display &Line Numbers:"), "lineNumbers", kLineNumbers);
    addCheckBox(tr("&Highlight Inline Changes:"), "inlineChanges", kInlineChanges);

    AddGroup(tr("Synchronized Scrolling"));
    AddCheckBox(tr("&Vertical"), "verticalSync", kVerticalSync);
    AddCheckBox(tr("&Horizontal"), "horizontalSync", kHorizontalSync);
    AddRestoreButton();
}

QLayout* FileDisplayPage::MakeTabWidths() {
    auto* row = new QHBoxLayout;
    auto* widths = new QButtonGroup(this);
    for (const int width : {2, 4, 8}) {
        auto* button = new QRadioButton(QString("&%1").arg(width));
        button->setObjectName(QString("tabWidth%1").arg(width));
        widths->addButton(button, width);
        row->addWidget(button);
    }
    row->addStretch();

    const auto fill = [widths](const Settings& settings) {
        if (QAbstractButton* button = widths->button(settings.Get(kTabWidth))) button->setChecked(true);
    };
    const auto apply = [widths](Settings& settings) {
        return settings.Set(kTabWidth, widths->checkedButton() ? widths->checkedId() : kTabWidth.fallback);
    };
    Bind({fill, apply});
    return row;
}

QLayout* FileDisplayPage::MakeTextSizes() {
    auto* sizes = new QComboBox;
    sizes->setObjectName("textSize");
    for (const int points : {4, 6, 8, 10, 12, 14, 16}) sizes->addItem(QString::number(points), points);
    const auto fill = [sizes](const Settings& settings) {
        sizes->setCurrentIndex(sizes->findData(settings.Get(kTextSize)));
    };
    const auto apply = [sizes](Settings& settings) {
        return sizes->currentIndex() >= 0 && settings.Set(kTextSize, sizes->currentData().toInt());
    };
    Bind({fill, apply});

    auto* row = new QHBoxLayout;
    row->addWidget(sizes);
    row->addWidget(new QLabel(tr("Pt")), 1);
    return row;
}

FileColorsPage::FileColorsPage() : OptionsPage(FileColors, tr("File Colors")) {
    const ColorRow rows[] = {
        {tr("&Additions"), "addition", &kFileAddFg, &kFileAddBg},
        {tr("&Deletions"), "deletion", &kFileDeleteFg, &kFileDeleteBg},
        {tr("&Changes"), "change", &kFileChangeFg, &kFileChangeBg},
        {tr("C&onflicts"), "conflict", &kFileConflictFg, &kFileConflictBg},
        {tr("&Identical"), "identicalText", &kFileIdenticalFg, &kFileIdenticalBg},
        {tr("I&nline Identical Within Change"), "identicalInline", nullptr, &kFileIdenticalInlineBg},
        {tr("Identical to Middle in &3-Way"), "identicalToMiddle", nullptr, &kFileIdenticalToMiddleBg},
    };
    AddGroup(tr("Text"));
    AddColorRows(rows);
    AddRestoreButton();
}

CharacterEncodingsPage::CharacterEncodingsPage() : OptionsPage(CharacterEncodings, tr("Character Encodings")) {
    QBoxLayout* group = AddGroup(tr("&Character Encodings"));
    const auto addChoice = [&](const QString& text, const QString& name, const QString& about, const StringKey& key) {
        auto* choice = new QRadioButton(text);
        choice->setObjectName(name);
        group->addWidget(choice);
        auto* explanation = new QLabel(about);
        explanation->setWordWrap(true);
        group->addWidget(explanation);
        QLineEdit* list = AddLineEdit(name + "Encodings", key);
        list->setEnabled(false);
        connect(choice, &QRadioButton::toggled, list, &QWidget::setEnabled);
        return choice;
    };
    QRadioButton* ansi = addChoice(
        tr("&ANSI"), "ansi",
        tr("List of encodings to try when importing files using Code Pages or the ISO-8859-n (LatinN) standards."),
        kAnsiEncodings);
    group->addSpacing(fontMetrics().height() / 2);
    QRadioButton* unicode = addChoice(tr("&UNICODE"), "unicode",
                                      tr("List of UNICODE formats to try when importing files."), kUnicodeEncodings);
    Bind({.fill = [=](const Settings& settings) { (settings.Get(kUseAnsi) ? ansi : unicode)->setChecked(true); },
          .apply = [=](Settings& settings) { return settings.Set(kUseAnsi, ansi->isChecked()); }});
    AddRestoreButton();
}

}  // namespace kvdmgui
