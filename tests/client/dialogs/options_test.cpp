#include <gmock/gmock.h>

#include <QTabWidget>

#include "client/dialogs/options/file_groups.h"
#include "client/dialogs/options/options_dlg.h"
#include "tests/client/dialogs/lists.h"

namespace ryx {
namespace {

using namespace test;
using testing::ElementsAre;

void ShowPage(const QDialog& dialog, const QString& title) {
    auto& pages = Child<QTabWidget>(dialog, "pages");
    for (int page = 0; page < pages.count(); ++page) {
        if (pages.tabText(page) == title) pages.setCurrentIndex(page);
    }
}

TEST(FileGroups, ParseUpToTheFirstBrokenGroup) {
    const FileGroup a{"A", "*.a;*.b"};
    EXPECT_THAT(ParseFileGroups("A( *.a;*.b ), B C(),D(*.d)"), ElementsAre(a, FileGroup{"B C"}, FileGroup{"D", "*.d"}));
    for (const char* setting : {"A(*.a;*.b),(*.x),D(*.d)", "A(*.a;*.b),B(*.b", "A(*.a;*.b) rest"}) {
        EXPECT_THAT(ParseFileGroups(setting), ElementsAre(a)) << setting;
    }
}

TEST(FileGroups, FilterByEndingInExactCase) {
    const QStringList names{"a.c", "b.cpp", "C.CPP", "Makefile", "d.h"};
    EXPECT_THAT(FilterFileNames(names, "C++ (*.cpp; *.c )"), ElementsAre("a.c", "b.cpp"));
    EXPECT_EQ(FilterFileNames(names, "Some(*.c;*.*)"), names);
}

TEST(OptionsDlg, KeepsEachFileGroupsOwnTypes) {
    CRyxApp app;
    app.settings.Set(kFileTypes, "Text(*.txt),Old(*.old)");
    COptionsDlg dialog(app, nullptr);
    dialog.show();
    ShowPage(dialog, "File Types");
    const auto addGroup = [&](const QString& name) {
        ExpectDialog("addFileGroupDlg", [=](QDialog& add) {
            Type(add, "name", name);
            Accept(add);
        });
        Click(dialog, "addGroup");
    };

    SelectInList(dialog, "fileGroups", {"Old"});
    Click(dialog, "deleteGroup");
    SelectInList(dialog, "fileGroups", {"Text"});
    Type(dialog, "fileTypes", "*.txt,*.md");
    addGroup("Empty");
    addGroup("Art");
    Type(dialog, "fileTypes", "*.png");
    addGroup("TEXT");
    Accept(dialog);
    EXPECT_EQ(app.settings.Get(kFileTypes), "Art(*.png), Empty(), Text(*.txt;*.md)");
}

TEST(OptionsDlg, AppliesOnlyShownPagesAndOnlyWhenAccepted) {
    CRyxApp app;
    const QString fileTypes = app.settings.Get(kFileTypes);
    for (const bool accept : {false, true}) {
        COptionsDlg dialog(app, nullptr);
        dialog.show();
        EXPECT_FALSE(Child(dialog, "useCompression").isEnabled());
        EXPECT_FALSE(Child<QCheckBox>(dialog, "defaultProvider").isChecked());
        Click(dialog, "defaultProvider");
        Click(dialog, "sendKeepAlive");
        Type(dialog, "keepAliveMinutes", "0");
        ShowPage(dialog, "External Programs");
        Click(dialog, "useSystemDefault");
        EXPECT_FALSE(Child(dialog, "editProgram").isEnabled());
        Click(dialog, accept ? "ok" : "cancel");
        EXPECT_EQ(app.settings.Get(kUseEditProgram), !accept);
    }
    EXPECT_EQ(app.settings.Get(kKeepAliveMinutes), 0);
    EXPECT_FALSE(app.settings.Get(kSendKeepAlive));
    EXPECT_TRUE(app.settings.Get(kUseCompression));
    EXPECT_EQ(app.settings.Get(kFileTypes), fileTypes);
    EXPECT_TRUE(Child<QCheckBox>(COptionsDlg(app, nullptr), "defaultProvider").isChecked());
}

TEST(OptionsDlg, TakesATypedLineEnd) {
    CRyxApp app;
    COptionsDlg dialog(app, nullptr);
    dialog.show();
    ShowPage(dialog, "Files");
    Type(dialog, "endOfLine", R"(mac (\r))");
    Accept(dialog);
    EXPECT_TRUE(app.settings.Is(kEndOfLine, word::kMacEol));
}

TEST(OptionsDlg, GivesTheProviderFivePagesThatLeaveTheReadOnlySettingAlone) {
    CRyxApp app(Program::Provider);
    app.settings.Set(kHandleModifiedFiles, "do NOT overwrite");
    COptionsDlg dialog(app, nullptr);
    dialog.show();
    EXPECT_EQ(Child<QTabWidget>(dialog, "pages").count(), 5);
    Choose(dialog, "statusMessages", word::kUsingPopupDialogs);
    ShowPage(dialog, "Files");
    EXPECT_TRUE(Child<QCheckBox>(dialog, "makeReadOnly").isChecked());
    Accept(dialog);

    EXPECT_FALSE(app.settings.Get(kMakeFilesReadOnly));
    EXPECT_EQ(app.settings.Get(kHandleModifiedFiles), word::kMergeLater);
    EXPECT_EQ(app.settings.Get(kOutputStatusMessages), word::kUsingPopupDialogs);
}

}  // namespace
}  // namespace ryx
