#include <gmock/gmock.h>

#include <QClipboard>
#include <QScrollBar>

#include "tests/kvd/kvdm/driver.h"

namespace kvdm {
namespace {

using namespace test;
using kvdmgui::EditWindow;

// The right file has ten more lines at line 100, and a change within line 200.
class FileView : public testing::Test {
protected:
    static QString Copied(EditWindow& pane) {
        QApplication::clipboard()->clear();
        QTest::keyClick(&pane, Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    }

    static void Turn(EditWindow& pane, int delta, Qt::KeyboardModifiers modifiers = {}) {
        QWheelEvent event({}, {}, {}, {0, delta}, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&pane, &event);
    }

    static void DragTo(QWidget& widget, QPoint position) {
        QMouseEvent event(QEvent::MouseMove, position, widget.mapToGlobal(position), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&widget, &event);
    }

    const QByteArray wide_ = QByteArray(300, 'w') + "\r\n";
    Application application_;
    TopLevelWindow& window_ = StartKvdm(
        application_, {WriteFile(HomePath("a"), NumberedLines(300, {{2, "a\tb\r\n"}, {5, wide_}, {100, ""}})),
                       WriteFile(HomePath("b"), NumberedLines(300, {{2, "a\tb\r\n"},
                                                                    {5, wide_},
                                                                    {100, QByteArray("more\r\n").repeated(10)},
                                                                    {200, "line 2XXXXX00\r\n"}}))});
    EditWindow& left_ = Pane(window_, "left");
    EditWindow& right_ = Pane(window_, "right");
};

TEST_F(FileView, PanelsScrollInStep) {
    EXPECT_EQ(StatusText(window_), "1 Additions / 0 Deletions / 1 Changes");
    EXPECT_EQ(left_.View().ReferenceLine(), 100) << "It opens at the first change";

    Click(Child(window_, "rightPanel"), "nextChangeArrow");
    EXPECT_EQ(right_.View().ReferenceLine(), 209);
    EXPECT_EQ(left_.View().ReferenceLine(), 199);
    EXPECT_FALSE(Child<QAction>(window_, "nextChangeButton").isEnabled());
    EXPECT_FALSE(Offers(window_, "nextConflictItem"));

    Turn(left_, 60);
    EXPECT_EQ(left_.View().ReferenceLine(), 199);
    Turn(left_, 60);
    EXPECT_EQ(right_.View().ReferenceLine(), 208);
    Turn(left_, -360, Qt::ControlModifier);
    EXPECT_EQ(right_.View().ReferenceLine(), 208 + left_.View().linesPerPage - 1);

    Child<QScrollBar>(Child(window_, "leftPanel"), "horizontalBar").setValue(40);
    EXPECT_EQ(right_.View().firstColumn, 40);
    QTest::keyClick(&right_, Qt::Key_Home);
    EXPECT_EQ(Child<QScrollBar>(Child(window_, "leftPanel"), "verticalBar").value(), 1);
    EXPECT_EQ(left_.View().firstColumn, 0);

    QWidget& overview = Child(window_, "overviewStrip");
    QTest::mouseClick(&overview, Qt::LeftButton, {}, {24, overview.height() / 2});
    EXPECT_NEAR(right_.View().ReferenceLine(), 155, 1);
    EXPECT_EQ(left_.View().ReferenceLine(), right_.View().ReferenceLine() - 10);
}

TEST_F(FileView, SelectsAndCopies) {
    QTest::keyClick(&left_, Qt::Key_Home);
    EXPECT_FALSE(Offers(window_, "copyItem"));
    QTest::mousePress(&left_, Qt::LeftButton, {}, PointAt(left_, 2, 5));
    DragTo(left_, PointAt(left_, 3, 4));
    QTest::mouseRelease(&left_, Qt::LeftButton, {}, PointAt(left_, 3, 4));
    EXPECT_EQ(Copied(left_), "\tb\r\nline");

    const int page = left_.View().linesPerPage;
    QTest::mousePress(&left_, Qt::LeftButton, {}, PointAt(left_, 2, 0));
    DragTo(left_, {50, left_.height() + 1});
    EXPECT_TRUE(WaitUntil([&] { return left_.View().firstLine > 3; }))
        << "A drag held below the pane goes on scrolling";
    QTest::mouseRelease(&left_, Qt::LeftButton, {}, {50, left_.height() + 1});
    EXPECT_EQ(Copied(left_).count("\r\n"), left_.View().firstLine + page - 2);

    QTest::mouseClick(&right_, Qt::LeftButton, Qt::ControlModifier, PointAt(right_, 20, 3));
    EXPECT_FALSE(left_.HasSelection());
    ChooseFromBlockMenu(right_, PointAt(right_, 20, 1), "&Copy Selection to Clipboard");
    EXPECT_EQ(QApplication::clipboard()->text(), "line 20\r\n");

    QTest::keyClick(&right_, Qt::Key_Tab, Qt::ControlModifier);
    Trigger(window_, "selectAllItem");
    Trigger(window_, "copyButton");
    EXPECT_EQ(QApplication::clipboard()->text(), Contents(HomePath("a")));
}

TEST_F(FileView, PaintsChangesInTheirColumns) {
    const auto colorAt = [](EditWindow& pane, int line, int column) {
        const int top = (line - pane.View().firstLine) * pane.Page().LineHeight();
        return pane.grab().toImage().pixelColor(PointAt(pane, line, column).x(), top).name();
    };
    EXPECT_EQ(colorAt(right_, 105, 20), "#00ff80");
    EXPECT_EQ(colorAt(left_, 100, 20), "#ff0000") << "The line that marks the gap";
    EXPECT_EQ(colorAt(left_, 101, 20), "#ffffff");

    Trigger(window_, "nextChangeItem");
    for (const auto& [column, color] : {std::pair(5, "#e0e0e0"), {6, "#80ffff"}, {10, "#80ffff"}, {11, "#e0e0e0"}}) {
        EXPECT_EQ(colorAt(right_, 209, column), color) << column;
    }
}

// More rewritten lines than the engine compares in one read: the rest follow in the next turns.
TEST(FileViewOfRewrittenLines, ShowsTheChangesWithinEveryLineInSight) {
    constexpr int kLines = 30;
    QByteArray left, right;
    for (int line = 0; line < kLines; ++line) {
        left += "=" + QByteArray(4'000, 'x') + "\r\nsame\r\n";
        right += "=" + QByteArray(4'000, 'y') + "\r\nsame\r\n";
    }
    Application application;
    TopLevelWindow& window = StartKvdm(application, {WriteFile(HomePath("a"), left), WriteFile(HomePath("b"), right)});
    window.resize(1'000, 2'000);
    for (EditWindow* pane : {&Pane(window, "left"), &Pane(window, "right")}) {
        ASSERT_TRUE(WaitUntil([&] { return pane->View().linesPerPage >= 2 * kLines; }));
        const auto colorAt = [&](int line) {
            const int top = (line - pane->View().firstLine) * pane->Page().LineHeight();
            return pane->grab().toImage().pixelColor(PointAt(*pane, line, 0).x(), top).name();
        };
        for (int line = 1; line < 2 * kLines; line += 2) {
            EXPECT_TRUE(WaitUntil([&] { return colorAt(line) == "#e0e0e0"; })) << line;
        }
    }
}

// The toolbar that comes with the first document shortens the view after its panels were first laid out.
TEST(FileViewLayout, ShowsEveryPanelWhole) {
    for (const QStringList& sides : {QStringList{"left", "right"}, QStringList{"left", "center", "right"}}) {
        QStringList files;
        for (const QString& side : sides) files << WriteFile(HomePath(side), side.toUtf8() + "\r\n");
        Application application;
        TopLevelWindow& window = StartKvdm(application, files);
        for (const QString& side : sides) {
            const QWidget& panel = Child(window, side + "Panel");
            EXPECT_TRUE(panel.parentWidget()->rect().contains(panel.geometry())) << side.toStdString();
        }
    }
}

TEST_F(FileView, SplitterSharesTheWidth) {
    const int even = left_.width();
    QWidget& splitter = Child(window_, "firstSplitter");
    QTest::mousePress(&splitter, Qt::LeftButton);
    DragTo(splitter, {-100, 0});
    QTest::mouseRelease(&splitter, Qt::LeftButton);
    EXPECT_NEAR(left_.width(), even - 100, 20);

    Trigger(window_, "reloadButton");
    EXPECT_LT(left_.width(), even);
    QTest::mouseDClick(&splitter, Qt::LeftButton);
    EXPECT_EQ(left_.width(), even);
}

}  // namespace
}  // namespace kvdm
