#pragma once

#include <map>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "kvd/kvdm/application.h"
#include "kvd/kvdm/top_level_window.h"
#include "kvd/kvdmgui/views/edit_window.h"
#include "tests/support/sandbox.h"
#include "tests/support/windows/widgets.h"

// Works a real kvdm window as a user would. A side is "left", "center" or "right".
namespace test {

// Returns once the command line has been applied.
inline kvdm::TopLevelWindow& StartKvdm(kvdm::Application& application, const QStringList& arguments) {
    kvdm::TopLevelWindow& window = application.Start(QStringList("kvdm") + arguments);
    bool applied = false;
    QTimer::singleShot(0, &window, [&applied] { applied = true; });
    EXPECT_TRUE(WaitUntil([&] { return applied; }));
    WaitForDialogs();
    return window;
}

// "line 1" to "line N", with the given lines replaced: a replacement brings its own line ends.
inline QByteArray NumberedLines(int count, const std::map<int, QByteArray>& replaced = {}) {
    QByteArray text;
    for (int line = 1; line <= count; ++line) {
        text += replaced.contains(line) ? replaced.at(line) : "line " + QByteArray::number(line) + "\r\n";
    }
    return text;
}

inline kvdmgui::EditWindow& Pane(const QWidget& window, const QString& side) {
    return Child<kvdmgui::EditWindow>(Child(window, side + "Panel"), "textPane");
}

// Just inside the cell of a line and a display column.
inline QPoint PointAt(const kvdmgui::EditWindow& pane, int line, int column) {
    const kvdmgui::TextPage& page = pane.Page();
    return {page.TextArea().left() + (column - pane.View().firstColumn) * page.CellWidth() + 1,
            (line - pane.View().firstLine) * page.LineHeight() + page.LineHeight() / 2};
}

inline QString StatusText(const QWidget& window) {
    return Child<QLabel>(window, "statusText").text().trimmed();
}

// Whether a menu item is enabled once its menu has popped up.
inline bool Offers(const QWidget& window, const QString& item) {
    auto& action = Child<QAction>(window, item);
    emit qobject_cast<QMenu*>(action.parent())->aboutToShow();
    return action.isEnabled();
}

// Chooses a menu item or presses a toolbar button.
inline void Trigger(const QWidget& window, const QString& name) {
    auto& action = Child<QAction>(window, name);
    EXPECT_TRUE(name.endsWith("Item") ? Offers(window, name) : action.isEnabled()) << name << " is disabled";
    action.trigger();
}

inline void ChooseFromBlockMenu(QWidget& widget, QPoint position, const QString& text) {
    QTimer::singleShot(0, [text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu) << "No menu for " << text;
        for (QAction* action : menu->actions()) {
            if (action->text() != text || !action->isEnabled()) continue;
            menu->setActiveAction(action);
            return QTest::keyClick(menu, Qt::Key_Return);
        }
        ADD_FAILURE() << "The menu does not offer " << text;
        menu->close();
    });
    QTest::mouseClick(&widget, Qt::RightButton, {}, position);
    QCoreApplication::processEvents();
}

}  // namespace test
