#pragma once

#include <functional>
#include <stdexcept>

#include <QDialog>
#include <QMessageBox>

#include "tests/support/printers.h"
#include "tests/support/wait.h"

// Drives real windows by object name. A modal dialog that the test did not announce fails it and is cancelled.
namespace test {

// Announces the next modal dialog. `act` runs once it shows, and must close it.
void ExpectDialog(const QString& objectName, std::function<void(QDialog&)> act);
// Announces a message box as the next modal dialog, with its whole text and the button to press.
void ExpectMessage(const QString& text, QMessageBox::StandardButton answer = QMessageBox::Ok);
// Runs the event loop until every announced dialog has come and gone.
void WaitForDialogs();

// Starts watching the application's dialogs.
void WatchDialogs();
// Fails the test for each announced dialog that never came.
void VerifyDialogs();

template <typename T = QWidget>
T& Child(const QObject& parent, const QString& objectName) {
    T* child = parent.findChild<T*>(objectName);
    if (!child) throw std::runtime_error("No child named " + objectName.toStdString());
    return *child;
}

// The visible top-level window of that name, or null.
QWidget* FindWindow(const QString& objectName);

// Presses a button, check box or radio button, which must be visible and enabled.
void Click(const QWidget& parent, const QString& objectName);
// Replaces the text of a line edit, text edit, spin box or editable combo box, which must be enabled.
void Type(const QWidget& parent, const QString& objectName, const QString& text);
// Picks a combo box's entry as the user would.
void Choose(const QWidget& parent, const QString& objectName, const QString& entry);
// Presses the dialog's button that accepts it.
void Accept(const QDialog& dialog);

}  // namespace test
