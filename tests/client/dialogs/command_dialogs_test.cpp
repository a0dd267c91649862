#include <gmock/gmock.h>

#include <memory>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStyleOptionComboBox>

#include "client/dialogs/connect/change_password_dlg.h"
#include "client/dialogs/files/add_files_dlg.h"
#include "client/dialogs/files/undo_checkout_dlg.h"
#include "client/dialogs/help/hyper_link.h"
#include "client/dialogs/projects/delete_dlg.h"
#include "client/dialogs/projects/share_dlg.h"
#include "tests/client/dialogs/lists.h"
#include "tests/support/sandbox.h"

namespace ryx {
namespace {

using namespace test;
using testing::ElementsAre;

TEST(AddFilesDlg, OffersEachNameOnceAndRemembersItsFolder) {
    for (const char* name : {"one/a.c", "one/b.txt", "one/Known.c", "two/A.c", "two/c.c"})
        WriteFile(HomePath(name), "");
    CAddFilesDlg dialog(HomePath("one"), {"known.c"}, "All(*.*), C(*.c)", nullptr);
    dialog.show();
    EXPECT_THAT(ListTexts(dialog, "offeredFiles"), ElementsAre("a.c", "b.txt"));
    SelectInList(dialog, "offeredFiles", {"a.c", "b.txt"});
    Click(dialog, "add");

    Choose(dialog, "fileTypes", "C(*.c)");
    dialog.findChild<FolderPicker*>()->ShowFolder(HomePath("two"));
    SelectInList(dialog, "chosenFiles", {"b.txt"});
    Click(dialog, "remove");
    EXPECT_THAT(ListTexts(dialog, "offeredFiles"), ElementsAre("c.c"));
    SelectInList(dialog, "offeredFiles", {"c.c"});
    Click(dialog, "add");

    ExpectDialog("commentDlg", &QDialog::reject);
    Accept(dialog);
    ExpectDialog("commentDlg", Accept);
    Accept(dialog);
    EXPECT_THAT(dialog.Answer().files, ElementsAre(HomePath("one/a.c"), HomePath("two/c.c")));
}

TEST(AddFilesDlg, ShowsALongDriveWholeAtItsFirstSizeAndKeepsTheListsRoom) {
    const QByteArray outerHome = qgetenv("HOME");
    const auto restore = qScopeGuard([&] { qputenv("HOME", outerHome); });
    const auto open = [](const QString& home) {
        qputenv("HOME", QFile::encodeName(home));
        auto dialog = std::make_unique<CAddFilesDlg>(home, QStringList(), "All(*.*)", nullptr);
        dialog->show();
        return dialog;
    };
    const int usualListWidth = Child(*open("/"), "offeredFiles").width();

    const QString home = HomePath("a-developer-with-a-rather-long-name-for-the-folder-of-a-home");
    ASSERT_TRUE(QDir().mkpath(home));
    const auto dialog = open(home);
    const auto& drives = Child<QComboBox>(*dialog, "drives");
    ASSERT_EQ(drives.currentText(), home);
    QStyleOptionComboBox option;
    option.initFrom(&drives);
    const QRect text =
        drives.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &drives);
    EXPECT_GE(text.width(), drives.iconSize().width() + 4 + drives.fontMetrics().horizontalAdvance(home));
    EXPECT_GE(Child(*dialog, "offeredFiles").width(), usualListWidth);
}

TEST(UndoCheckoutDlg, OffersRecursionOnlyForAProjectAndNeverPresetsIt) {
    for (const bool forProject : {false, true}) {
        CUndoCheckoutDlg dialog("$/App", forProject, {.localCopy = LocalCopyAction::Leave, .recursive = true}, nullptr);
        dialog.show();
        EXPECT_EQ(Child(dialog, "recursive").isVisible(), forProject);
        EXPECT_FALSE(dialog.Options().recursive);
        EXPECT_EQ(dialog.Options().localCopy, LocalCopyAction::Leave);
    }
}

TEST(DeleteDlg, NamesNothingThatTheUserDidNot) {
    CDeleteDlg dialog("$/App", {"a\"b.txt", "c d"}, nullptr);
    dialog.show();
    EXPECT_THAT(dialog.Items(), ElementsAre("a\"b.txt", "c d"));
    Type(dialog, "item", R"("x y" stray "" "z" "open)");
    EXPECT_THAT(dialog.Items(), ElementsAre("x y", "z"));
}

TEST(ShareDlg, RefusesARecursiveShareOnlyIntoTheProjectItself) {
    ProjectTree tree;
    for (const char* path : {"$/A", "$/AB/X"}) tree.InsertProjectPath(path);
    CShareDlg dialog(tree, "$/AB/X", true, nullptr);
    dialog.show();
    QStringList shared;
    QObject::connect(&dialog, &CShareDlg::shareProjectRequested, [&](const QString& path) { shared << path; });

    Click(dialog, "recursive");
    ExpectMessage("You may not recursively share a project into a child project");
    Accept(dialog);
    Child<ProjectTreeView>(dialog, "projectTree").SelectProject("$/A");
    ExpectDialog("createProjectDlg", Accept);
    Accept(dialog);
    EXPECT_THAT(shared, ElementsAre("$/A"));
}

TEST(ChangePasswordDlg, ClearsOnlyWhatWasWrong) {
    CChangePasswordDlg dialog("secret", nullptr);
    dialog.show();
    const auto attempt = [&](const QString& old, const QString& message) {
        Type(dialog, "oldPassword", old);
        Type(dialog, "newPassword", "one");
        Type(dialog, "verify", "two");
        ExpectMessage(message);
        Accept(dialog);
        return Child<QLineEdit>(dialog, "oldPassword").text() + '|' + dialog.NewPassword();
    };
    EXPECT_EQ(attempt("Secret", "Incorrect password entered."), "|one");
    EXPECT_EQ(attempt("secret", "Passwords do not match."), "secret|");
    EXPECT_TRUE(dialog.isVisible());
}

TEST(HyperLink, OpensMailAddressesAndReportsADesktopThatCannot) {
    const FakeProgram opener("xdg-open", "exit 3");
    CHyperLink link("link", "Write to us", "help@example.test");
    ExpectMessage("Can't open link:\n\nThere is no application associated\nwith the given filename extension.");
    link.click();
    WaitForDialogs();
    EXPECT_THAT(opener.Arguments(), ElementsAre("mailto:help@example.test"));

    WriteFile(opener.Path(), "not a program");
    QFile::setPermissions(opener.Path(), QFile::ReadOwner | QFile::ExeOwner);
    ExpectMessage("Can't open link:\n\nThe .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).");
    link.click();
    WaitForDialogs();
}

}  // namespace
}  // namespace ryx
