#include "client/dialogs/controls/folder_picker.h"

#include <QDir>
#include <QStorageInfo>

#include "client/dialogs/controls/icons.h"
#include "client/dialogs/controls/layout.h"
#include "platform/files.h"

namespace ryx {
namespace {

QStringList Drives() {
    QStringList drives{QDir::rootPath(), QDir::homePath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const bool isDiskOrShare = volume.device().contains('/');
        if (isDiskOrShare && platform::IsFolder(volume.rootPath())) drives << volume.rootPath();
    }
    drives.removeDuplicates();
    return drives;
}

QString PathOf(const QTreeWidgetItem& item) {
    return item.parent() ? platform::JoinPath(PathOf(*item.parent()), item.text(0)) : item.text(0);
}

QTreeWidgetItem* MakeItem(const QString& name, const QIcon& icon) {
    auto* item = new QTreeWidgetItem(QStringList{name});
    item->setIcon(0, icon);
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

void ListSubfolders(QTreeWidgetItem* item) {
    if (item->childCount() > 0) return;
    QList<QTreeWidgetItem*> children;
    const auto filter = QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QString& name : QDir(PathOf(*item)).entryList(filter, QDir::Name | QDir::IgnoreCase)) {
        children << MakeItem(name, Icon("project"));
    }
    item->addChildren(children);
    if (children.isEmpty()) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

QTreeWidgetItem* FindChild(const QTreeWidgetItem& parent, const QString& name) {
    for (int row = 0; row < parent.childCount(); ++row) {
        if (parent.child(row)->text(0) == name) return parent.child(row);
    }
    return nullptr;
}

}  // namespace

FolderPicker::FolderPicker(const QString& foldersLabel, const QString& drivesLabel, QWidget* parent)
    : QWidget(parent), folders_(Named("folders", new QTreeWidget)), drives_(ComboBox("drives")) {
    folders_->setHeaderHidden(true);
    folders_->setUniformRowHeights(true);
    // A drive is shown whole, however narrow the tree above it would be.
    drives_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const QString& drive : Drives()) drives_->addItem(Icon("drive"), drive);
    setLayout(Column({Grow(Labelled(foldersLabel, folders_)), Labelled(drivesLabel, drives_)}));
    layout()->setContentsMargins({});

    connect(drives_, &QComboBox::activated, this, &FolderPicker::ShowDrive);
    connect(folders_, &QTreeWidget::itemExpanded, ListSubfolders);
    connect(folders_, &QTreeWidget::itemCollapsed, [](QTreeWidgetItem* item) { qDeleteAll(item->takeChildren()); });
    connect(folders_, &QTreeWidget::currentItemChanged, this, [this](const QTreeWidgetItem* item) {
        if (item) emit folderSelected(PathOf(*item));
    });
}

void FolderPicker::ShowFolder(const QString& folder) {
    const QString path = QDir::isAbsolutePath(folder) ? QDir::cleanPath(folder) : QDir::homePath();
    drives_->setCurrentIndex(0);
    for (int row = 1; row < drives_->count(); ++row) {
        const QString drive = drives_->itemText(row);
        const bool holdsPath = (path + '/').startsWith(drive + '/');
        if (holdsPath && drive.size() > drives_->currentText().size()) drives_->setCurrentIndex(row);
    }
    ShowDrive();

    QTreeWidgetItem* item = folders_->topLevelItem(0);
    for (const QString& name : path.mid(drives_->currentText().size()).split('/', Qt::SkipEmptyParts)) {
        QTreeWidgetItem* child = FindChild(*item, name);
        if (!child) break;
        item = child;
        ListSubfolders(item);
        item->setExpanded(true);
    }
    folders_->setCurrentItem(item);
}

QString FolderPicker::CurrentFolder() const {
    return folders_->currentItem() ? PathOf(*folders_->currentItem()) : QString();
}

void FolderPicker::ShowDrive() {
    folders_->clear();
    QTreeWidgetItem* root = MakeItem(drives_->currentText(), Icon("drive"));
    folders_->addTopLevelItem(root);
    ListSubfolders(root);
    root->setExpanded(true);
    folders_->setCurrentItem(root);
}

}  // namespace ryx
