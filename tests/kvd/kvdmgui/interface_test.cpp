#include <gmock/gmock.h>

#include <QAbstractItemView>
#include <QLabel>

#include "kvd/kvdmgui/kvdmgui.h"
#include "kvd/kvdmgui/settings/keys.h"
#include "platform/files.h"
#include "platform/settings_file.h"
#include "tests/support/sandbox.h"
#include "tests/support/windows/widgets.h"

namespace kvdmgui {
namespace {

using test::Child;
using test::HomePath;

class InterfaceTable : public testing::Test {
protected:
    void SetUp() override {
        frame_.resize(800, 500);
        frame_.show();
        Start();
    }

    void TearDown() override { Stop(); }

    void Start() {
        table_ = KVDMGUI_GetInterface();
        ASSERT_EQ(table_->KVDMGUI_CreateWindow(&frame_, {}, nullptr, &window_), Result::Done);
    }

    void Stop() {
        EXPECT_EQ(table_->KVDMGUI_DestroyWindow(window_), Result::Done);
        KVDMGUI_ReleaseInterface(table_);
    }

    Result OpenDiff() { return table_->KVDMGUI_OpenFileDiff(window_, &left_, &right_); }
    Result OpenMerge() { return table_->KVDMGUI_OpenFileMerge(window_, &left_, &center_, &right_); }
    bool Can(Command command) { return table_->KVDMGUI_QueryCommand(window_, command) == Result::Done; }

    void AutoMerge() {
        test::ExpectDialog("mergeResultsDialog", test::Accept);
        EXPECT_EQ(table_->KVDMGUI_AutoMerge(window_), Result::Done);
    }

    static void ExpectChooser(const QString& name, const QString& title, const QString& answer) {
        test::ExpectDialog(name, [=](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Quenmarrow Kolvane - Select " + title);
            if (answer.isEmpty()) return dialog.reject();
            test::Child<QAbstractItemView>(dialog, "listView").clearSelection();
            test::Type(dialog, "fileNameEdit", answer);
            test::Accept(dialog);
        });
    }

    QWidget frame_;
    const Interface* table_ = nullptr;
    QWidget* window_ = nullptr;
    PanelSpec left_{.pathname = test::WriteFile(HomePath("left"), "A\nb\nc\nd\n")};
    PanelSpec center_{.pathname = test::WriteFile(HomePath("center"), "a\nb\nc\nd\n")};
    PanelSpec right_{.pathname = test::WriteFile(HomePath("right"), "a\nb\nc\nD\n")};
};

TEST_F(InterfaceTable, AnswersMisuseWithCodes) {
    PanelSpec empty;
    EXPECT_EQ(table_->KVDMGUI_CreateWindow(nullptr, {}, nullptr, &window_), Result::BadArgument);
    EXPECT_EQ(table_->KVDMGUI_QueryClose(&frame_), Result::BadArgument);
    EXPECT_EQ(table_->KVDMGUI_DestroyWindow(nullptr), Result::BadArgument);
    EXPECT_EQ(table_->KVDMGUI_OpenFileDiff(window_, &left_, nullptr), Result::BadArgument);
    EXPECT_EQ(table_->KVDMGUI_OpenFileDiff(window_, &left_, &empty), Result::EmptyPathname);
    EXPECT_EQ(table_->KVDMGUI_GetFileDiffPanels(window_, &empty, &empty), Result::WrongKind);
    EXPECT_EQ(table_->KVDMGUI_AutoMerge(window_), Result::Done);
    EXPECT_TRUE(Can(Command::Options));
    EXPECT_FALSE(Can(Command::NextChange));

    ASSERT_EQ(OpenDiff(), Result::Done);
    EXPECT_FALSE(Can(Command{16}));
    EXPECT_FALSE(Can(Command::MergeToCenter));
    EXPECT_EQ(table_->KVDMGUI_SetResultPathname(window_, HomePath("result")), Result::WrongKind);
    EXPECT_EQ(table_->KVDMGUI_GetFileMergePanels(window_, &empty, &empty, &empty), Result::WrongKind);
}

TEST_F(InterfaceTable, PromptsOnlyForMissingPathnames) {
    PanelSpec center{.readOnly = true};
    ExpectChooser("openFileDialog", "Center Panel", "");
    EXPECT_EQ(table_->KVDMGUI_OpenFileMergePrompt(window_, &left_, &center, &right_), Result::Cancelled);

    ExpectChooser("openFileDialog", "Center Panel", center_.pathname);
    EXPECT_EQ(table_->KVDMGUI_OpenFileMergePrompt(window_, &left_, &center, &right_), Result::Done);
    EXPECT_EQ(center, (PanelSpec{.readOnly = true, .pathname = center_.pathname}));
    test::ExpectMessage("Cannot Auto-Merge.  Center Panel is Read Only.");
    table_->KVDMGUI_AutoMerge(window_);
}

TEST_F(InterfaceTable, AsksBeforeEditsAreReplaced) {
    // The toolbars go with the documents: an empty window has none.
    EXPECT_FALSE(Child(*window_, "fileBand").isVisible());
    ASSERT_EQ(OpenMerge(), Result::Done);
    EXPECT_TRUE(Child(*window_, "fileBand").isVisible());
    table_->KVDMGUI_SetResultPathname(window_, HomePath("result"));
    AutoMerge();

    test::ExpectMessage("Save changes to Center Panel?", QMessageBox::Cancel);
    EXPECT_EQ(OpenDiff(), Result::Cancelled);
    test::ExpectMessage("Save changes to Center Panel?", QMessageBox::No);
    table_->KVDMGUI_DoCommand(window_, Command::Reload);
    EXPECT_FALSE(Can(Command::Undo));

    // The result pathname has outlived the reload.
    AutoMerge();
    test::ExpectMessage("Save changes to Center Panel?", QMessageBox::Yes);
    PanelSpec folder{.pathname = HomePath()};
    EXPECT_EQ(table_->KVDMGUI_OpenFolderDiff(window_, &folder, &folder), Result::Done);
    EXPECT_EQ(test::Contents(HomePath("result")), "A\r\nb\r\nc\r\nD\r\n");
    EXPECT_TRUE(Child(*window_, "folderBand").isVisible());
    EXPECT_FALSE(Child(*window_, "mergeBand").isVisible());
    EXPECT_EQ(Child<QLabel>(*window_, "legendCell").text(), "Left Only");
}

TEST_F(InterfaceTable, SavesAReadOnlyFileOnlyUnderAnotherName) {
    ASSERT_TRUE(platform::SetReadOnly(left_.pathname, true));
    ASSERT_EQ(OpenDiff(), Result::Done);
    EXPECT_FALSE(Can(Command::Save));
    EXPECT_FALSE(Can(Command::SaveAll));

    ExpectChooser("saveFileDialog", "Left Panel", HomePath("copy"));
    table_->KVDMGUI_DoCommand(window_, Command::Save);
    EXPECT_EQ(test::Contents(HomePath("copy")), "A\r\nb\r\nc\r\nd\r\n");
    EXPECT_EQ(Child<QLabel>(Child(*window_, "leftHeader"), "panelTitle").text(), HomePath("copy"));
    EXPECT_TRUE(Can(Command::SaveAll));
}

TEST_F(InterfaceTable, SaysWhyALoadFailedAndLeavesNoDocument) {
    ASSERT_EQ(OpenDiff(), Result::Done);
    right_.pathname = HomePath("missing");
    test::ExpectMessage("Cannot load file.  Error: (2d)\nsvn_io_file_open: can't open `" + right_.pathname + "'");
    EXPECT_EQ(OpenDiff(), Result::Failed);
    EXPECT_FALSE(Can(Command::Reload));

    test::ExpectMessage("Cannot compare the folders.  Error: (20014d)\nDirectory Error");
    EXPECT_EQ(table_->KVDMGUI_OpenFolderDiff(window_, &right_, &right_), Result::Failed);
}

TEST_F(InterfaceTable, RetriesWithTheEncodingsJustChosen) {
    Stop();
    platform::SettingsFile(kMaker, kProduct).Write(kAnsiEncodings.name, "klingon");
    Start();
    const QString question =
        "There is a problem with your character encoding settings.\nCould not load character encoding module "
        "'klingon'.\n\nWould you like to review your settings and try again?";

    test::ExpectMessage(question, QMessageBox::Yes);
    test::ExpectDialog("optionsDialog", test::Accept);
    EXPECT_EQ(OpenDiff(), Result::Failed);

    test::ExpectMessage(question, QMessageBox::Yes);
    test::ExpectDialog("optionsDialog", [](QDialog& dialog) {
        test::Click(dialog, "unicode");
        test::Accept(dialog);
    });
    EXPECT_EQ(OpenDiff(), Result::Done);
}

}  // namespace
}  // namespace kvdmgui
