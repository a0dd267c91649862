#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QPointer>

#include "kvd/kvdmgui/kvdmgui.h"
#include "kvd/kvdmgui/settings/keys.h"
#include "platform/files.h"
#include "platform/settings_file.h"
#include "tests/kvd/core/mixed_encodings.h"
#include "tests/kvd/core/one_sided_merges.h"
#include "tests/kvd/kvdm/driver.h"

namespace kvdm {
namespace {

using namespace test;

constexpr int kLines = 200;

// A merge as the client starts it: a change on each side, and conflicts at lines 100 and 150.
class Merge : public testing::Test {
protected:
    void SetUp() override {
        const QByteArray mine = NumberedLines(kLines, {{10, ""}, {100, "mine A\r\n"}, {150, "mine B\r\n"}});
        const QByteArray latest =
            NumberedLines(kLines, {{50, "new\r\n"}, {100, "theirs A\r\n"}, {150, "theirs B\r\n"}});
        WriteFile(base_, NumberedLines(kLines));
        ASSERT_TRUE(platform::SetReadOnly(base_, true));

        ExpectDialog("mergeResultsDialog", [](QDialog& dialog) {
            EXPECT_EQ(Child<QLabel>(dialog, "fromLeft").text(), "0 Additions, 1 Deletions, 0 Replacements");
            EXPECT_EQ(Child<QLabel>(dialog, "fromRight").text(), "0 Additions, 0 Deletions, 1 Replacements");
            EXPECT_EQ(Child<QLabel>(dialog, "conflicts").text(), "2 Conflicts");
            Accept(dialog);
        });
        window_ = &StartKvdm(application_, {"/ro1", "/ro3", "/merge", "/title1:Mine", "/title2:Result",
                                            "/title3:Latest", "/result:" + result_, WriteFile(folder_ + "/mine", mine),
                                            base_, WriteFile(folder_ + "/latest", latest)});
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&Pane(*window_, "center"), key, modifiers);
    }

    // Clicks the band that a gutter has against a panel's line.
    void ClickBand(const QString& gutterName, const QString& side, int line) {
        QWidget& gutter = Child(*window_, gutterName);
        const kvdmgui::EditWindow& pane = Pane(*window_, side);
        const QPoint row = gutter.mapFromGlobal(pane.mapToGlobal(PointAt(pane, line, 0)));
        QTest::mouseClick(&gutter, Qt::LeftButton, {}, {row.x() < 0 ? 3 : gutter.width() - 3, row.y()});
    }

    bool ShowsSign(const QString& side, const QString& sign) {
        return Child(Child(*window_, side + "Header"), sign).isVisible();
    }

    // Every pathname is far longer than 260 characters.
    const QString folder_ = HomePath(QString(200, 'x') + '/' + QString(200, 'y'));
    const QString base_ = folder_ + "/base";
    const QString result_ = folder_ + "/result";
    Application application_;
    QPointer<TopLevelWindow> window_;
};

TEST_F(Merge, ResolvesConflictsAndSavesTheResult) {
    EXPECT_EQ(Child<QLabel>(Child(*window_, "rightHeader"), "panelTitle").text(), "Latest");
    EXPECT_TRUE(ShowsSign("left", "readOnlySign"));
    EXPECT_FALSE(ShowsSign("center", "readOnlySign"));
    EXPECT_TRUE(ShowsSign("center", "modifiedSign"));
    EXPECT_FALSE(Offers(*window_, "mergeToCenterItem"));
    EXPECT_FALSE(Offers(*window_, "saveAllItem"));

    // Line 10 is gone, so the conflicts are one line further up in the left and center panels.
    Press(Qt::Key_F8);
    EXPECT_EQ(Pane(*window_, "center").View().ReferenceLine(), 99);
    ExpectMessage("Target is Read-Only");
    ClickBand("secondGutter", "center", 99);
    ClickBand("firstGutter", "left", 99);
    EXPECT_THAT(StatusText(*window_).toStdString(), testing::EndsWith("/ 1 Conflicts"));

    Trigger(*window_, "nextConflictButton");
    kvdmgui::EditWindow& right = Pane(*window_, "right");
    ChooseFromBlockMenu(right, PointAt(right, 150, 2), "&Copy Patch to Clipboard");
    EXPECT_EQ(QApplication::clipboard()->text(), "theirs B\r\n");
    ChooseFromBlockMenu(right, PointAt(right, 150, 2), "&Replace Change in Other File with This Change");
    EXPECT_THAT(StatusText(*window_).toStdString(), testing::EndsWith("/ 0 Conflicts"));
    EXPECT_FALSE(Offers(*window_, "saveItem")) << "The read-only right panel is current";

    Press(Qt::Key_Z, Qt::ControlModifier);
    Trigger(*window_, "undoItem");
    EXPECT_THAT(StatusText(*window_).toStdString(), testing::EndsWith("/ 2 Conflicts"));
    Press(Qt::Key_Y, Qt::ControlModifier);
    Trigger(*window_, "redoButton");
    Press(Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(Contents(result_),
              NumberedLines(kLines, {{10, ""}, {50, "new\r\n"}, {100, "mine A\r\n"}, {150, "theirs B\r\n"}}));
    EXPECT_EQ(Contents(base_), NumberedLines(kLines));
    EXPECT_FALSE(ShowsSign("center", "modifiedSign"));
    EXPECT_TRUE(window_->close());
}

TEST_F(Merge, StaysOpenUntilTheEditsAreSavedOrGivenUp) {
    ExpectDialog("Save changes to Center Panel?", [](QDialog& box) {
        QFont titleFont = box.font();
        titleFont.setBold(true);
        // Beside the title, the window manager puts an icon and three buttons.
        EXPECT_GT(box.width(), QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 100)
            << "The title is cut";
        dynamic_cast<QMessageBox&>(box).button(QMessageBox::Cancel)->click();
    });
    EXPECT_FALSE(window_->close());

    ASSERT_TRUE(platform::SetReadOnly(WriteFile(result_, "old"), true));
    ExpectMessage("Save changes to Center Panel?", QMessageBox::Yes);
    ExpectMessage("Could not save Center Panel!");
    EXPECT_FALSE(window_->close());
    EXPECT_EQ(Contents(result_), "old");

    ASSERT_TRUE(platform::SetReadOnly(result_, false));
    ExpectMessage("Save changes to Center Panel?", QMessageBox::Yes);
    Trigger(*window_, "closeItem");
    EXPECT_EQ(Contents(result_), NumberedLines(kLines, {{10, ""}, {50, "new\r\n"}}));
    EXPECT_TRUE(application_.Windows().empty());
}

// The merge that a client starts when only the latest version changed, under either list of encodings.
TEST(OneSidedMerge, SavesTheLatestVersionByteForByte) {
    for (const auto& [encodings, old, changed] : kvd::OneSidedMerges()) {
        SCOPED_TRACE(testing::PrintToString(changed.left(20).toStdString()) + " under " + encodings);
        platform::SettingsFile(kvdmgui::kMaker, kvdmgui::kProduct)
            .Write(kvdmgui::kUseAnsi.name, kvd::IsAnsiList(encodings) ? "1" : "0");
        const QString result = HomePath("result");
        Application application;
        ExpectDialog("mergeResultsDialog", [](QDialog& dialog) { Accept(dialog); });
        TopLevelWindow& window =
            StartKvdm(application, {"/merge", "/result:" + result, WriteFile(HomePath("mine"), old),
                                    WriteFile(HomePath("base"), old), WriteFile(HomePath("latest"), changed)});
        QTest::keyClick(&Pane(window, "center"), Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(Contents(result) == changed);
        EXPECT_TRUE(window.close());
    }
}

void UseList(const char* encodings, std::uint32_t flags = kvd::kIgnoreWhitespace) {
    platform::SettingsFile settings(kvdmgui::kMaker, kvdmgui::kProduct);
    settings.Write(kvdmgui::kUseAnsi.name, kvd::IsAnsiList(encodings) ? "1" : "0");
    settings.Write(kvdmgui::kIgnoreWhitespace.name, flags & kvd::kIgnoreWhitespace ? "1" : "0");
    settings.Write(kvdmgui::kIgnoreCase.name, flags & kvd::kIgnoreCase ? "1" : "0");
}

QString IgnoringWhat(std::uint32_t flags) {
    if (!(flags & kvd::kIgnoreWhitespace)) return {};
    return flags & kvd::kIgnoreCase ? " (ignoring case and whitespace)" : " (ignoring whitespace)";
}

TEST(MixedEncodings, TextComparesByItsCharacters) {
    for (const char* encodings : kvd::kBothLists) {
        for (const auto& [what, left, right, flags, identicalUnderUnicode] : kvd::MixedPairs()) {
            SCOPED_TRACE(std::string(what) + " under " + encodings);
            UseList(encodings, flags);
            Application application;
            const bool identical = identicalUnderUnicode && !kvd::IsAnsiList(encodings);
            if (identical) ExpectMessage(QString("The input files are identical%1.").arg(IgnoringWhat(flags)));
            TopLevelWindow& window =
                StartKvdm(application, {WriteFile(HomePath("left"), left), WriteFile(HomePath("right"), right)});
            EXPECT_EQ(StatusText(window) == "0 Additions / 0 Deletions / 0 Changes", identical);
            EXPECT_TRUE(window.close());
        }
    }
}

TEST(MixedEncodings, TextMergesByItsCharacters) {
    for (const char* encodings : kvd::kBothLists) {
        UseList(encodings);
        for (const auto& [what, base, mine, theirs, ansi, unicode] : kvd::MixedMerges()) {
            SCOPED_TRACE(std::string(what) + " under " + encodings);
            const kvd::MixedMerge::Outcome& outcome = kvd::IsAnsiList(encodings) ? ansi : unicode;
            const QString result = WriteFile(HomePath("result"), {});
            Application application;
            ExpectDialog("mergeResultsDialog", [&](QDialog& dialog) {
                EXPECT_EQ(Child<QLabel>(dialog, "conflicts").text(), QString("%1 Conflicts").arg(outcome.conflicts));
                Accept(dialog);
            });
            TopLevelWindow& window =
                StartKvdm(application, {"/merge", "/result:" + result, WriteFile(HomePath("mine"), mine),
                                        WriteFile(HomePath("base"), base), WriteFile(HomePath("theirs"), theirs)});
            QTest::keyClick(&Pane(window, "center"), Qt::Key_S, Qt::ControlModifier);
            EXPECT_EQ(Contents(result).toStdString(), outcome.saved.toStdString());
            EXPECT_TRUE(window.close());
        }
    }
}

// Under the Unicode list an 8-bit base is read as latin1, which has no place for a character that one side adds.
TEST(MixedEncodings, AFailedSaveSaysWhichCharacterOfWhichLineTheEncodingLacks) {
    UseList(kvd::kUnicodeList);
    const QString result = WriteFile(HomePath("result"), "old");
    Application application;
    ExpectDialog("mergeResultsDialog", [](QDialog& dialog) { Accept(dialog); });
    TopLevelWindow& window = StartKvdm(
        application, {"/merge", "/result:" + result, WriteFile(HomePath("mine"), kvd::Utf8(u"Über\r\nVečeřa\r\n")),
                      WriteFile(HomePath("base"), kvd::Latin1(u"Über\r\n")),
                      WriteFile(HomePath("theirs"), kvd::Latin1(u"Über\r\n"))});
    ExpectMessage("Could not save Center Panel!\n\nThe encoding 'latin1' has no character for 'č' (U+010D) on line 2.");
    QTest::keyClick(&Pane(window, "center"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Contents(result), "old");
    ExpectMessage("Save changes to Center Panel?", QMessageBox::No);
    EXPECT_TRUE(window.close());
}

}  // namespace
}  // namespace kvdm
