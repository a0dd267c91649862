#include <gmock/gmock.h>

#include <QTest>
#include <QTreeWidget>

#include "client/dialogs/connect/connect_dlg.h"
#include "client/dialogs/connect/login_dlg.h"
#include "client/dialogs/files/check_in_dlg.h"
#include "client/dialogs/projects/set_working_folder_dlg.h"
#include "platform/files.h"
#include "tests/support/sandbox.h"
#include "tests/support/windows/widgets.h"

namespace ryx {
namespace {

using test::Child;

const ServerProfiles kProfiles{{"Abc", {.server = "Abc", .port = "1"}}, {"abd", {.server = "abd", .port = "2"}}};

TEST(ConnectDlg, CompletesTheServerAndFollowsWithItsPort) {
    CConnectDlg dialog(kProfiles, "abd", false, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.Port(), "2");

    auto& server = Child<QComboBox>(dialog, "server");
    server.lineEdit()->selectAll();
    QTest::keyClicks(&server, "ab");
    EXPECT_EQ(server.currentText(), "Abc");
    EXPECT_EQ(server.lineEdit()->selectedText(), "c");
    QTest::keyClick(&server, Qt::Key_Backspace);
    EXPECT_EQ(server.currentText(), "Ab");

    server.lineEdit()->selectAll();
    QTest::keyClicks(&server, "a");
    QTest::keyClick(&server, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Port(), "1");
}

TEST(ConnectDlg, NeedsBothFieldsAndTrimsThem) {
    CConnectDlg dialog({}, "gone", false, nullptr);
    test::Type(dialog, "server", "  host  ");
    test::Type(dialog, "port", " ");
    test::Accept(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    test::Type(dialog, "port", " 3124 ");
    test::Accept(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Server() + ':' + dialog.Port(), "host:3124");
}

TEST(LoginDlg, PresetsTheDatabaseByNameOrAlias) {
    for (const auto& [preset, chosen] : {std::pair{"b.ini", "b.ini"}, {"Beta", "b.ini"}, {"beta", "a.ini"}}) {
        const CLoginDlg dialog({.databases = {{"a.ini", "Alpha"}, {"b.ini", "Beta"}}, .preset = {.database = {preset}}},
                               nullptr);
        EXPECT_EQ(dialog.Answer().database.name, chosen) << preset;
    }
}

TEST(CheckInDlg, ChecksBugIds) {
    for (const char* good : {"", "12, 15;7", "1,,2;", " 4x"}) EXPECT_TRUE(AreValidBugIds(good)) << good;
    for (const char* bad : {"12,abc", "0", "1;0;2"}) EXPECT_FALSE(AreValidBugIds(bad)) << bad;
}

TEST(CheckInDlg, StaysOpenOnWhatCannotBeSent) {
    CRyxApp app;
    app.capabilities.bugTracking = true;
    app.settings.Set(kRecurseProjects, true);
    CCheckInDlg dialog(app, CCheckInDlg::Subject::SeveralFiles, nullptr);
    EXPECT_FALSE(dialog.Answer().recursive);
    EXPECT_FALSE(Child(dialog, "diff").isEnabled());

    test::Type(dialog, "bugIds", "x");
    test::ExpectMessage("Bad Format.  Bug IDs must be integers separated by commas");
    test::Accept(dialog);
    dialog.SetBugIds({"3", "4"});
    test::Type(dialog, "comment", "\u4fee\u6b63");
    test::ExpectMessage("The text contains characters that cannot be sent to the server.");
    test::Accept(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.Answer().bugs.ids, "3,4");
}

TEST(SetWorkingFolderDlg, OffersToCreateAMissingFolder) {
    const QString file = test::WriteFile(test::HomePath("work/file"), "");
    CSetWorkingFolderDlg dialog(test::HomePath("work"), nullptr);
    EXPECT_EQ(Child<QTreeWidget>(dialog, "folders").currentItem()->text(0), "work");
    const auto confirm = [&](const QString& path, QMessageBox::StandardButton answer) {
        test::Type(dialog, "path", path + '/');
        test::ExpectMessage(path + ": Directory doesn't exist.  Create it?", answer);
        if (path == file) test::ExpectMessage(path + ": Unable to create directory.");
        test::Accept(dialog);
        return dialog.result() == QDialog::Accepted;
    };

    const QString fresh = test::HomePath("new/deep");
    EXPECT_FALSE(confirm(file, QMessageBox::Yes));
    EXPECT_FALSE(confirm(fresh, QMessageBox::No));
    EXPECT_FALSE(platform::IsFolder(fresh));
    EXPECT_TRUE(confirm(fresh, QMessageBox::Yes));
    EXPECT_TRUE(platform::IsFolder(fresh));
    EXPECT_EQ(dialog.Folder(), fresh);

    CSetWorkingFolderDlg cleared(fresh, nullptr);
    test::Type(cleared, "path", "");
    test::Accept(cleared);
    EXPECT_EQ(cleared.result(), QDialog::Accepted);
    EXPECT_EQ(cleared.Folder(), "");
}

}  // namespace
}  // namespace ryx
