#include "tests/support/windows/widgets.h"

#include <deque>
#include <iostream>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace test {
namespace {

struct Announced {
    QString name;
    std::function<void(QDialog&)> act;
};

std::deque<Announced> announced;
int dialogsInHand = 0;

// A message box goes by its text, any other dialog by its object name.
QString NameOf(const QDialog& dialog) {
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    return box ? box->text() : dialog.objectName();
}

void Answer(const QPointer<QDialog>& dialog) {
    if (!dialog || !dialog->isVisible()) return;
    const QString name = NameOf(*dialog);
    if (announced.empty() || announced.front().name != name) {
        ADD_FAILURE() << "Unexpected dialog: " << name << " (" << dialog->windowTitle()
                      << ")\nExpected: " << (announced.empty() ? "none" : announced.front().name);
        dialog->reject();
        return;
    }

    const auto act = std::move(announced.front().act);
    announced.pop_front();
    ++dialogsInHand;
    try {
        act(*dialog);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    --dialogsInHand;
    if (dialog && dialog->isVisible()) {
        ADD_FAILURE() << "The dialog stayed open: " << name;
        dialog->reject();
    }
}

// The offscreen platform warns of every window operation that it has no use for.
void DropPlatformNoise(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith("This plugin does not support")) std::cerr << text << '\n';
}

class DialogWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* object, QEvent* event) override {
        auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(object) : nullptr;
        if (dialog && dialog->isModal() && !event->spontaneous()) {
            QTimer::singleShot(0, this, [shown = QPointer(dialog)] { Answer(shown); });
        }
        return false;
    }
};

}  // namespace

void ExpectDialog(const QString& objectName, std::function<void(QDialog&)> act) {
    announced.push_back({objectName, std::move(act)});
}

void ExpectMessage(const QString& text, QMessageBox::StandardButton answer) {
    ExpectDialog(text, [answer](QDialog& dialog) {
        QAbstractButton* button = dynamic_cast<QMessageBox&>(dialog).button(answer);
        ASSERT_TRUE(button) << "The message has no such button";
        button->click();
    });
}

void WaitForDialogs() {
    if (!WaitUntil([] { return (announced.empty() && dialogsInHand == 0) || testing::Test::HasFailure(); })) {
        VerifyDialogs();
    }
}

void WatchDialogs() {
    qInstallMessageHandler(DropPlatformNoise);
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(new DialogWatcher(qApp));
}

void VerifyDialogs() {
    for (const Announced& missed : std::exchange(announced, {})) ADD_FAILURE() << "Never shown: " << missed.name;
}

QWidget* FindWindow(const QString& objectName) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == objectName) return window;
    }
    return nullptr;
}

void Click(const QWidget& parent, const QString& objectName) {
    auto& button = Child<QAbstractButton>(parent, objectName);
    EXPECT_TRUE(button.isEnabled() && button.isVisibleTo(&parent)) << objectName << " cannot be pressed";
    button.click();
}

void Type(const QWidget& parent, const QString& objectName, const QString& text) {
    auto& field = Child(parent, objectName);
    EXPECT_TRUE(field.isEnabled()) << objectName << " is disabled";
    if (auto* textEdit = qobject_cast<QPlainTextEdit*>(&field)) return textEdit->setPlainText(text);

    auto* lineEdit = qobject_cast<QLineEdit*>(&field);
    if (!lineEdit) lineEdit = field.findChild<QLineEdit*>();
    ASSERT_TRUE(lineEdit) << objectName << " takes no text";
    lineEdit->selectAll();
    lineEdit->insert(text);
}

void Choose(const QWidget& parent, const QString& objectName, const QString& entry) {
    auto& combo = Child<QComboBox>(parent, objectName);
    const int index = combo.findText(entry);
    ASSERT_TRUE(combo.isEnabled() && index >= 0) << objectName << " does not offer " << entry;
    combo.setCurrentIndex(index);
    emit combo.activated(index);
}

void Accept(const QDialog& dialog) {
    for (const auto* box : dialog.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons()) {
            if (box->window() == &dialog && box->buttonRole(button) == QDialogButtonBox::AcceptRole) {
                return button->click();
            }
        }
    }
    ADD_FAILURE() << dialog.objectName() << " has no button that accepts it";
}

}  // namespace test
