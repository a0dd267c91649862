#pragma once

#include <QComboBox>
#include <QTreeWidget>

namespace ryx {

// A tree of local folders, read as it is expanded, above the list of the places from which it can start.
class FolderPicker : public QWidget {
    Q_OBJECT

public:
    FolderPicker(const QString& foldersLabel, const QString& drivesLabel, QWidget* parent = nullptr);

    // Opens the tree as far as the folder exists. An empty one stands for the home folder.
    void ShowFolder(const QString& folder);
    QString CurrentFolder() const;

signals:
    void folderSelected(const QString& folder);

private:
    void ShowDrive();

    QTreeWidget* folders_;
    QComboBox* drives_;
};

}  // namespace ryx
