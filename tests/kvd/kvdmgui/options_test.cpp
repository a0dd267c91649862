#include <gmock/gmock.h>

#include <QColorDialog>
#include <QLabel>
#include <QListWidget>

#include "kvd/kvdmgui/kvdmgui.h"
#include "kvd/kvdmgui/options/options_dialog.h"
#include "platform/settings_file.h"
#include "tests/support/windows/widgets.h"

namespace kvdmgui {
namespace {

using test::Child;

QString PageTitle(const QDialog& dialog) {
    return Child<QLabel>(dialog, "pageTitle").text();
}

TEST(Settings, WritesOnlyWhatTheUserChanged) {
    platform::SettingsFile(kMaker, kProduct).Write(kTabWidth.name, "wide");
    Settings settings = Settings::Load();
    EXPECT_EQ(settings.Get(kTabWidth), 8);
    EXPECT_FALSE(settings.Set(kTabWidth, 8));
    EXPECT_TRUE(settings.Set(kTextSize, 12));
    EXPECT_TRUE(settings.Set(kTextSize, 8));
    EXPECT_TRUE(settings.Set(kAnsiEncodings, "koi8-r,cp1251"));
    EXPECT_TRUE(settings.Set(kDirectoryFilters, ""));
    settings.Save();

    EXPECT_THAT(platform::SettingsFile(kMaker, kProduct).Names(),
                testing::UnorderedElementsAre(kTabWidth.name, kAnsiEncodings.name, kDirectoryFilters.name));
    EXPECT_EQ(Settings::Load().Get(kAnsiEncodings), "koi8-r,cp1251");
    EXPECT_EQ(Settings::Load().Get(kDirectoryFilters), "");
}

TEST(OptionsDialog, OkWithoutAChangeOnlyRemembersThePage) {
    Settings settings;
    settings.Set(kTextSize, 9);
    {
        OptionsDialog dialog(settings, nullptr);
        EXPECT_EQ(PageTitle(dialog), "Folder Comparisons");
        Child<QListWidget>(dialog, "pageList").setCurrentRow(5);
        test::Accept(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(settings.Get(kTextSize), 9);
    {
        OptionsDialog dialog(settings, nullptr);
        Child<QListWidget>(dialog, "pageList").setCurrentRow(0);
        test::Click(dialog, "hidePeerless");
        dialog.reject();
    }
    EXPECT_FALSE(settings.Get(kHideSingletons));
    EXPECT_EQ(PageTitle(OptionsDialog(settings, nullptr)), "File Colors");
}

TEST(OptionsDialog, AppliesEveryPageAndRestoresOneGroupAtATime) {
    Settings settings;
    settings.Set(kFileSuffixes, "tmp");
    settings.Set(kDirectoryFilters, "build");
    OptionsDialog dialog(settings, nullptr);
    auto& pages = Child<QListWidget>(dialog, "pageList");

    pages.setCurrentRow(1);
    test::Click(dialog, "restoreSuffixes");
    pages.setCurrentRow(5);
    test::ExpectDialog("colorDialog", [](QDialog& picker) {
        static_cast<QColorDialog&>(picker).setCurrentColor(QColor(0x11, 0x22, 0x33));
        picker.accept();
    });
    test::Click(dialog, "conflictBackground");
    pages.setCurrentRow(6);
    EXPECT_FALSE(Child(dialog, "unicodeEncodings").isEnabled());
    test::Click(dialog, "unicode");
    EXPECT_FALSE(Child(dialog, "ansiEncodings").isEnabled());
    test::Accept(dialog);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.Get(kFileSuffixes), kFileSuffixes.fallback);
    EXPECT_EQ(settings.Get(kDirectoryFilters), "build");
    EXPECT_EQ(settings.Get(kFileConflictBg), 0x332211);
    EXPECT_FALSE(settings.Get(kUseAnsi));
}

}  // namespace
}  // namespace kvdmgui
