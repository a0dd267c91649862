#include "client/dialogs/options/file_types_tab.h"

#include <algorithm>

#include <QRegularExpressionValidator>

namespace ryx {
namespace {

// The setting has no way to quote its own punctuation.
void Forbid(QLineEdit* edit, const QString& characters) {
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[^" + characters + "]*"), edit));
}

}  // namespace

CFileTypesTab::CFileTypesTab(Settings& settings)
    : OptionsPage(tr("File Types"), settings), groups_(ParseFileGroups(settings.Get(kFileTypes))) {
    QPushButton* add = PushButton("addGroup", tr("A&dd..."));
    QLabel* title = Label(tr("File &Groups:"));
    title->setBuddy(list_);
    setLayout(Column({title, Grow(Row({Grow(list_), Column({add, delete_, Stretch()})})),
                      Labelled(tr("File &types included in this group:"), types_)}));
    Forbid(types_, ")");

    connect(add, &QPushButton::clicked, this, &CFileTypesTab::AddGroup);
    connect(delete_, &QPushButton::clicked, this, &CFileTypesTab::DeleteGroup);
    connect(list_, &TextList::selectedRowsChanged, this, &CFileTypesTab::ShowSelectedGroup);
    connect(types_, &QLineEdit::textChanged, this, [this](const QString& types) {
        if (list_->HasSelection()) groups_[list_->GetFirstSelected()].types = types;
    });
    OnApply([this, &settings] { settings.Set(kFileTypes, FormatFileGroups(groups_)); });
    ListGroups();
}

void CFileTypesTab::ListGroups() {
    std::ranges::stable_sort(groups_, {}, [](const FileGroup& group) { return group.name.toCaseFolded(); });
    QStringList names;
    for (const FileGroup& group : groups_) names << group.name;
    list_->SetTexts(names);
    ShowSelectedGroup();
}

void CFileTypesTab::ShowSelectedGroup() {
    const int row = list_->GetFirstSelected();
    types_->setText(row < 0 ? QString() : groups_[row].types);
    types_->setEnabled(row >= 0);
    delete_->setEnabled(row >= 0);
}

void CFileTypesTab::AddGroup() {
    CAddFileGroupDlg dialog(this);
    if (!dialog.Run() || dialog.Name().isEmpty() || list_->Texts().contains(dialog.Name(), Qt::CaseInsensitive)) return;
    groups_.push_back({.name = dialog.Name()});
    ListGroups();
    list_->SelectRow(list_->Texts().indexOf(dialog.Name()));
    types_->setFocus();
}

void CFileTypesTab::DeleteGroup() {
    groups_.erase(groups_.begin() + list_->GetFirstSelected());
    ListGroups();
}

CAddFileGroupDlg::CAddFileGroupDlg(QWidget* parent) : Dialog("addFileGroupDlg", tr("Add File Group"), parent) {
    Forbid(name_, "(,");
    SetBody({Form({{tr("Name:"), name_}})});
    SetInitialSize(44);
}

}  // namespace ryx
