#include <QClipboard>
#include <QTabWidget>
#include <QTest>

#include "client/dialogs/help/hyper_link.h"
#include "tests/client/dialogs/lists.h"
#include "tests/client/workbench/answers.h"
#include "tests/client/workbench/fixture/workbench.h"

namespace ryx {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

// Starts on $/App with its files fetched, a.txt in its second version.
class Tools : public WorkbenchTest {
protected:
    void SetUp() override {
        for (const char* path : {"$/App/a.txt", "$/App/b.txt", "$/App/Lib/c.txt"}) server.AddFile(path, "first");
        server.Label("$/App", "1.0");
        server.CheckIn("$/App/a.txt", "second", "bob", "Fix it");
        app.settings.Set(kRecurseProjects, true);
        app.settings.Set(kEditProgram, editor_.Path());
        Open("$/App");
        Run(Command::GetLatestVersion);
        server.ClearRequests();
    }

    QDialog& Search(const QString& statusWord, const QStringList& clicked = {}) {
        if (QWidget* earlier = FindWindow("searchResultsDlg")) earlier->close();
        ExpectDialog("statusSearchDlg", [=](QDialog& dialog) {
            Choose(dialog, "status", statusWord);
            for (const QString& box : clicked) Click(dialog, box);
            Accept(dialog);
        });
        Run(Command::StatusSearch);
        return OpenDialog("searchResultsDlg");
    }

    void Press(const QDialog& dialog, const QString& list, const QStringList& rows, const QString& button) const {
        SelectInList(dialog, list, rows);
        Click(dialog, button);
        Settle();
    }

    // What the file held when the editor started.
    static QByteArray Edited() {
        EXPECT_TRUE(WaitUntil([] { return QFile::remove(HomePath("done")); }));
        return Contents(HomePath("seen"));
    }

    const FakeProgram editor_{"editor", R"(cat "$1" > "$HOME/seen"; touch "$HOME/done")"};
    const QString a_ = Local("App/a.txt");
};

TEST_F(Tools, GetsPinsAndUnpinsFromAFilesHistory) {
    SelectFiles({"a.txt"});
    Run(Command::ShowHistory);
    QDialog& history = OpenDialog("historyDlg");
    EXPECT_FALSE(IsEnabled(Command::ShowHistory));
    EXPECT_EQ(ListTexts(history, "entries", 4).first(), "Fix it");

    Press(history, "entries", {""}, "get");
    EXPECT_EQ(Contents(a_), "first");
    EXPECT_EQ(Status("a.txt"), "Old");

    Press(history, "entries", {"1"}, "pin");
    EXPECT_EQ(server.PinnedVersion("$/App/a.txt"), 1);
    Press(history, "entries", {}, "pin");
    EXPECT_EQ(server.PinnedVersion("$/App/a.txt"), 0);
    EXPECT_EQ(Contents(a_), "second");

    Session().Disconnect();
    ExpectMessage("Disconnected from server");
    Press(history, "entries", {"1"}, "get");
}

TEST_F(Tools, GetsAProjectByALabelOfItsHistory) {
    ExpectAnswer("projectHistoryDlg");
    Run(Command::ShowHistory);
    QDialog& history = OpenDialog("historyDlg");
    Child<CSelListCtrl>(history, "entries").SelectRows({int(ListTexts(history, "entries").indexOf("$/App"))});
    ExpectAnswer("commandOptionsDlg");
    Click(history, "get");
    Settle();
    EXPECT_EQ(server.LastRequest(111).Header("Label"), "1.0");
    EXPECT_EQ(Contents(a_), "first");
}

TEST_F(Tools, ShowsWhatArrivedOfCutOffReplies) {
    SelectFiles({"a.txt"});
    server.AnswerNext(108, {.code = 204, .body = "2\r\nbob\r\nday\r\n\r\n\r\n\r\nIn\r\n1\r\nann\r\nda"});
    Run(Command::ShowHistory);
    EXPECT_THAT(ListTexts(OpenDialog("historyDlg"), "entries"), ElementsAre("2"));

    server.AnswerNext(126, {.code = 208,
                            .headers = {{"Num-Checkouts", "2"}, {"Num-Links", "2000000000"}},
                            .body = "bob\r\n2\r\nday\r\n$/App\r\nbusy\r\nann\r\n"});
    WriteFile(a_, "edited");
    Run(Command::Properties);
    QDialog& sheet = OpenDialog("propertiesDlg");
    EXPECT_THAT(ListTexts(sheet, "users"), ElementsAre("bob"));
    EXPECT_EQ(Child<QPlainTextEdit>(sheet, "checkOutComment").toPlainText(), "busy");
    EXPECT_EQ(Child<QLabel>(sheet, "localVersion").text(), "2 (Modified)");

    server.AnswerNext(131, {.code = 209, .body = QByteArray("7\r\n").repeated(20)});
    ExpectDialog("bugsDlg", [](QDialog& dialog) {
        EXPECT_THAT(ListTexts(dialog, "bugs"), ElementsAre("7"));
        dialog.reject();
    });
    Run(Command::ShowMyOpenBugs);
}

TEST_F(Tools, ViewsATemporaryCopyAndEditsTheLatestVersionCheckedOut) {
    server.CheckIn("$/App/a.txt", "third");
    SelectFiles({"a.txt"});
    Run(Command::ViewFile);
    EXPECT_EQ(Edited(), "third");
    EXPECT_EQ(Contents(a_), "second");

    const auto doubleClick = [this](int row) {
        const QPoint middle = List().visualRect(List().model()->index(row, 0)).center();
        QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, middle);
        QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, middle);
        Settle();
    };
    // The double-click's question leaves the commands' own setting alone.
    ExpectAnswer("viewEditFileDlg", {}, {"edit", "shiftOnly"});
    doubleClick(0);
    EXPECT_EQ(Edited(), "third");
    EXPECT_THAT(editor_.Arguments(), ElementsAre(a_));
    EXPECT_THAT(server.Holders("$/App/a.txt"), ElementsAre("ann"));
    EXPECT_FALSE(app.settings.Get(kFileEditAndViewDialog));

    server.ClearRequests();
    WriteFile(a_, "mine");
    Run(Command::EditButton);
    EXPECT_EQ(Edited(), "mine");

    // Offline the user's own checked-out copy still opens, and nothing else does.
    Session().Disconnect();
    WriteFile(a_, "offline");
    doubleClick(1);
    ExpectAnswer("viewEditFileDlg", {}, {"edit"});
    doubleClick(0);
    EXPECT_EQ(Edited(), "offline");
    ExpectAnswer("viewEditFileDlg");
    ExpectMessage("Disconnected from server");
    doubleClick(0);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(Tools, SearchesTheRecordsAsTheyAreOrRefreshedAndActsOnTheResults) {
    server.CheckIn("$/App/Lib/c.txt", "newer");
    EXPECT_THAT(ListTexts(Search("Old"), "results"), IsEmpty());
    EXPECT_THAT(server.Requests(), IsEmpty());
    Press(Search("Old", {"refreshFirst"}), "results", {"$/App/Lib/c.txt"}, "get");
    EXPECT_EQ(Contents(Local("App/Lib/c.txt")), "newer");

    WriteFile(a_, "mine");
    app.settings.Set(kDontReplaceLocalCopy, true);
    QDialog& renegades = Search("Renegade");
    Press(renegades, "results", {"$/App/a.txt"}, "checkOut");
    EXPECT_THAT(ListTexts(renegades, "results"), IsEmpty());

    // A Check In dialog that is still open gives way to the one for the found files.
    SelectProject("$/App/Lib");
    Run(Command::CheckIn);
    QDialog& edited = Search("Edited", {"allProjects"});
    Press(edited, "results", {"$/App/a.txt"}, "checkIn");
    Accept(OpenDialog("checkInDlg"));
    Settle();
    EXPECT_EQ(server.Contents("$/App/a.txt"), "mine");
    EXPECT_THAT(ListTexts(edited, "results"), IsEmpty());
}

TEST_F(Tools, UndoesFoundCheckOutsUntilTheUserCancels) {
    server.CheckOut("$/App/a.txt");
    server.CheckOut("$/App/b.txt");
    server.CheckOut("$/App/Lib/c.txt", "bob");
    EXPECT_EQ(ListTexts(Search("Checked Out", {"allUsers"}), "results").size(), 3);

    QDialog& results = Search("Checked Out");
    WriteFile(Local("App/b.txt"), "mine");
    ExpectDialog("modifiedFileDlg", &QDialog::reject);
    Press(results, "results", {"$/App/a.txt", "$/App/b.txt"}, "undoCheckOut");
    EXPECT_THAT(server.Holders("$/App/a.txt"), IsEmpty());
    EXPECT_THAT(server.Holders("$/App/b.txt"), ElementsAre("ann"));
    EXPECT_EQ(ListTexts(results, "results").size(), 2);

    ExpectAnswer("modifiedFileDlg", {}, {"overwrite"});
    Press(results, "results", {"$/App/b.txt"}, "undoCheckOut");
    EXPECT_EQ(Contents(Local("App/b.txt")), "first");
    EXPECT_THAT(ListTexts(results, "results"), ElementsAre("$/App/a.txt"));
}

TEST_F(Tools, LogsInToTheBugTrackerAndResolvesTheChosenBugs) {
    server.SetOptions({.bugLogin = {{"tracker", "word"}}});
    for (const int id : {11, 12, 13}) server.AddBug({.id = id, .assignee = "ann"});
    SelectFiles({"a.txt"});
    Run(Command::CheckOut);
    WriteFile(a_, "fixed");
    Run(Command::CheckIn);
    QDialog& checkIn = OpenDialog("checkInDlg");

    ExpectAnswer("bugTrackingLoginDlg", {{"userName", "tracker"}, {"password", "wrong"}});
    ExpectAnswer("bugTrackingLoginDlg", {{"userName", "tracker"}, {"password", "word"}});
    ExpectDialog("bugsDlg", [](QDialog& dialog) {
        SelectInList(dialog, "bugs", {"11", "13"});
        Accept(dialog);
    });
    Click(checkIn, "browse");
    Settle();
    Click(checkIn, "resolve");
    Accept(checkIn);
    Settle();
    EXPECT_TRUE(server.Bug(11).resolved && server.Bug(13).resolved);
    EXPECT_FALSE(server.Bug(12).resolved);
}

TEST_F(Tools, AppliesOptionsAndKeepsThemAndANewPasswordOverARestart) {
    ExpectDialog("optionsDlg", [](QDialog& dialog) {
        Child<QTabWidget>(dialog, "pages").setCurrentIndex(1);
        Type(dialog, "statusLines", "1");
        Click(dialog, "userColumn");
        Accept(dialog);
    });
    Run(Command::Options);
    ExpectAnswer("changePasswordDlg", {{"oldPassword", "secret"}, {"newPassword", "new"}, {"verify", "new"}});
    Run(Command::ChangePassword);
    EXPECT_THAT(StatusLines(), ElementsAre("Password changed."));

    Close();
    app.SaveSettings();
    app = CRyxApp();
    app.LoadSettings();
    Start();
    EXPECT_EQ(server.LastRequest(100).Header("Password"), "new");
    EXPECT_EQ(StatusLines().size(), 1);
    EXPECT_EQ(List().columnWidth(int(FileColumn::User)), 0);
}

TEST_F(Tools, HandsTheWorkingFolderToTheDesktopWithoutAShellOrAWait) {
    const QString folder = HomePath("a b; $(touch x)");
    QDir().mkpath(folder);
    Session().Tree().SetWorkingFolder("$/App", folder);
    // It ends only once the command has returned.
    const FakeProgram opener("xdg-open", R"(while [ -d "$1" ]; do sleep 0.05; done)");
    Run(Command::ExploreWorkingFolder);
    EXPECT_THAT(opener.Arguments(), ElementsAre(folder));
    Run(Command::CopyToClipboard);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), folder);
}

TEST_F(Tools, LeadsFromTheHelpMenuToSectionsOfTheGuide) {
    const FakeProgram opener("xdg-open");
    Run(Command::UsersGuide);
    const QByteArray guide = Contents(opener.Arguments().value(0));

    int links = 0;
    for (const auto& [command, name] : {std::pair{Command::About, "aboutDlg"}, {Command::Support, "supportDlg"}}) {
        ExpectDialog(name, [&](QDialog& dialog) {
            for (QAbstractButton* link : dialog.findChildren<CHyperLink*>()) {
                QFile::remove(opener.Path() + ".args");
                link->click();
                const QString section = QUrl(opener.Arguments().value(0)).fragment();
                links += guide.contains("id=\"" + section.toUtf8() + '"');
            }
            dialog.reject();
        });
        Run(command);
    }
    EXPECT_EQ(links, 4);
}

}  // namespace
}  // namespace ryx
