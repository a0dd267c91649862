#pragma once

#include <optional>

#include <QApplication>
#include <QMessageBox>

#include "kvd/kvdmgui/kvdmgui.h"

// The library's message boxes and file choosers.
namespace kvdmgui {

QString PanelName(int panel, int panelCount);

void ShowError(QWidget* parent, const QString& text);
void ShowNotice(QWidget* parent, const QString& text, QMessageBox::Icon icon);
bool AskToReviewEncodings(QWidget* parent, const QString& problem);
// Yes, No or Cancel.
QMessageBox::StandardButton AskToSaveChanges(QWidget* parent, const QString& panelName);

// Nothing when cancelled.
std::optional<PanelSpec> ChooseFileToOpen(QWidget* parent, const QString& panelName, PanelSpec suggestion);
std::optional<QString> ChooseFileToSave(QWidget* parent, const QString& panelName, const QString& suggestion);
std::optional<QString> ChooseFolder(QWidget* parent, const QString& panelName, const QString& start);

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace kvdmgui
