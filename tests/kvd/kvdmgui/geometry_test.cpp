#include <gmock/gmock.h>

#include "kvd/kvdmgui/geometry/gutter_geometry.h"
#include "kvd/kvdmgui/geometry/navigation.h"
#include "kvd/kvdmgui/geometry/overview_geometry.h"
#include "kvd/kvdmgui/geometry/row_layout.h"
#include "kvd/kvdmgui/geometry/selection.h"
#include "kvd/kvdmgui/geometry/view_layout.h"
#include "tests/support/printers.h"

namespace kvdmgui {
namespace {

using testing::ElementsAre;

constexpr kvd::ChangeCode kChanged = 0x20000020;
constexpr kvd::ChangeCode kAbsent = 0x20000040;
constexpr kvd::ChangeCode kOnlyHere = 0x20000080;
constexpr kvd::ChangeCode kConflict = 0x28800020;

TEST(Navigation, FindsTheChangesThatMoveThePanel) {
    const Change changes[] = {{1, kChanged, 1, 2},
                              {2, kChanged, 30, 32},
                              {3, kvd::kSideAsCenter, 40, 41},
                              {4, kConflict, 60, 61},
                              {5, kAbsent, 99, 99}};
    const struct {
        int firstLine;
        Direction direction;
        Stop stop;
        std::optional<int> target;
    } cases[] = {
        {1, Direction::Next, Stop::AtChange, 25},
        {1, Direction::Previous, Stop::AtChange, std::nullopt},  // Line 1 cannot be centred.
        {25, Direction::Next, Stop::AtChange, 55},               // Past the block that equals the center.
        {25, Direction::Previous, Stop::AtChange, 1},
        {1, Direction::Next, Stop::AtConflict, 55},
        {55, Direction::Next, Stop::AtConflict, std::nullopt},
        {55, Direction::Next, Stop::AtChange, 91},
        {91, Direction::Next, Stop::AtChange, std::nullopt},  // In sight, but the panel is at its end.
        {91, Direction::Previous, Stop::AtConflict, 55},
    };
    for (const auto& [firstLine, direction, stop, target] : cases) {
        const Viewport viewport{.lineCount = 100, .firstLine = firstLine, .linesPerPage = 10};
        EXPECT_EQ(FindChange(changes, viewport, direction, stop), target) << "from line " << firstLine;
    }
    EXPECT_EQ(FirstChangeLine(changes), 30);
}

TEST(Navigation, PairsLinesAcrossPanels) {
    const Change left[] = {{1, kChanged, 10, 14}, {2, kOnlyHere, 20, 25}, {3, kChanged, 100, 2'000'100}};
    const Change right[] = {{1, kChanged, 10, 18}, {2, kAbsent, 24, 24}, {3, kChanged, 99, 4'000'099}};
    const std::pair<int, int> pairs[] = {{9, 9},   {10, 10}, {12, 14}, {14, 18},
                                         {22, 24}, {25, 24}, {30, 29}, {1'500'100, 3'000'099}};
    for (const auto& [from, to] : pairs) EXPECT_EQ(CorrespondingLine(left, from, right), to) << from;
    EXPECT_EQ(CorrespondingLine(right, 24, left), 25);
}

TEST(ViewLayout, SharesTheWidthAndKeepsSplittersInOrder) {
    const ViewMetrics metrics{.size = {1112, 500}, .headerHeight = 20, .frameWidth = 2, .scrollBarExtent = 16};
    const ViewLayout layout = LayOutView(EvenSplits(3), metrics);
    EXPECT_EQ(layout.overview, QRect(0, 23, 48, 477));
    EXPECT_THAT(layout.panels,
                ElementsAre(QRect(52, 23, 330, 477), QRect(413, 23, 340, 477), QRect(784, 23, 328, 477)));
    EXPECT_EQ(layout.gutters[0], QRect(383, 25, 29, 457));
    EXPECT_EQ(layout.splitters[1], QRect(759, 484, 19, 16));

    EXPECT_THAT(DragSplitter({33, 67}, 0, 252, 1052), ElementsAre(20, 67));
    EXPECT_THAT(DragSplitter({33, 67}, 0, 852, 1052), ElementsAre(80, 80));
    EXPECT_THAT(DragSplitter({33, 67}, 1, -5, 1052), ElementsAre(0, 0));
    EXPECT_THAT(DragSplitter({50}, 0, 5000, 1052), ElementsAre(100));
    EXPECT_THAT(DragSplitter({50}, 0, 10, 36), ElementsAre(50));
}

TEST(Overview, ScalesDocumentsOfAnyLength) {
    EXPECT_EQ(OverviewColumn(1, 50, 100, 400).Frame(), QRect(20, 0, 8, 200));
    EXPECT_TRUE(OverviewColumn(0, 0, 0, 400).Frame().isEmpty());
    EXPECT_TRUE(OverviewColumn(0, 0, 100, 400).Marker({}).isEmpty());

    constexpr int kLines = 10'000'000;
    const OverviewColumn column(0, kLines, kLines, 1001);
    EXPECT_EQ(column.Bar({1, kChanged, 9'000'001, 9'000'002}), QRect(5, 899, 6, 4));
    EXPECT_EQ(column.Bar({1, kChanged, 1, 2}), QRect(5, 1, 6, 4));
    EXPECT_EQ(column.Bar({1, kAbsent, kLines + 1, kLines + 1}), QRect(5, 996, 6, 4));
    EXPECT_EQ(column.Marker({.lineCount = kLines, .firstLine = kLines - 49, .linesPerPage = 50}), QRect(0, 997, 2, 3));
    EXPECT_EQ(column.LineAt(0), 1);
    EXPECT_EQ(column.LineAt(1000), 9'990'010);
}

TEST(Gutter, PlacesBandsForWhatIsInSight) {
    const Change left[] = {{1, kChanged, 2, 3},
                           {2, kOnlyHere, 22, 24},
                           {3, kvd::kSideAsCenter, 25, 26},
                           {4, kOnlyHere, 28, 300'000'000},
                           {5, kChanged, 300'000'050, 300'000'051}};
    const Change right[] = {
        {1, kChanged, 2, 3}, {2, kAbsent, 22, 22}, {3, kChanged, 23, 24}, {4, kAbsent, 26, 26}, {5, kChanged, 76, 77}};
    const Viewport viewport{.firstLine = 20, .linesPerPage = 10};

    const auto items = PlaceGutterItems({left, viewport}, {right, viewport}, 10, 30);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0][0].rect, QRect(-1, 21, 9, 19));
    EXPECT_EQ(items[0][1].rect, QRect(22, 20, 9, 1));
    EXPECT_EQ(items[1][0].rect, QRect(-1, 81, 9, 7919));
    EXPECT_EQ(items[1][0].middle, 8000);
}

TEST(RowLayout, KeepsCharactersOnTheGrid) {
    const struct {
        QString text;
        int width;
        int column;
        int unit;
    } cases[] = {
        {"", 0, 3, 0},
        {"ab\tc", 5, 3, 2},
        {"abcd\tc", 9, 8, 5},
        {"日本x", 5, 3, 1},
        {"😀x", 3, 2, 2},
        {"e\u0301x", 2, 1, 2},
        {QChar(QChar::ByteOrderMark) + QString("ab"), 2, 0, 1},
        {QString(QChar(0xD800)), 1, 9, 1},
        {QString("日\t").repeated(1000), 4000, 3002, 1501},
    };
    for (const auto& [text, width, column, unit] : cases) {
        const RowLayout layout(text, 4);
        EXPECT_EQ(layout.Width(), width) << text.left(10);
        EXPECT_EQ(layout.CellAt(column).unit, unit) << text.left(10);
    }
}

TEST(Selection, FollowsTheGestures) {
    using enum Selection::Unit;
    struct Gesture {
        void (Selection::*make)(Coordinate, Selection::Unit);
        Coordinate at;
        Selection::Unit unit;
        const char* selected;
    };
    const auto click = &Selection::Click;
    const auto shift = &Selection::ShiftClick;
    const auto drag = &Selection::DragTo;
    const Gesture gestures[] = {
        {shift, {5, 2}, Character, ""},        {shift, {6, 1}, Character, "5,2-6,1"},
        {shift, {3, 4}, Character, "3,4-6,1"}, {shift, {4, 0}, Character, "4,0-6,1"},
        {shift, {8, 3}, Character, "4,0-8,3"}, {shift, {9, 1}, Row, "4,0-10,0"},
        {shift, {2, 7}, Row, "2,0-10,0"},      {click, {5, 2}, Character, ""},
        {drag, {4, 9}, Character, "4,9-5,2"},  {drag, {5, 2}, Character, ""},
        {drag, {7, 1}, Row, "5,0-8,0"},        {click, {3, 3}, Row, "3,0-4,0"},
    };
    Selection selection;
    for (const auto& [make, at, unit, selected] : gestures) {
        (selection.*make)(at, unit);
        const Coordinate start = selection.Start();
        const Coordinate end = selection.End();
        const QString range = QString::asprintf("%d,%d-%d,%d", start.row, start.column, end.row, end.column);
        EXPECT_EQ(selection.IsEmpty() ? "" : range, selected) << "at row " << at.row;
    }
}

}  // namespace
}  // namespace kvdmgui
