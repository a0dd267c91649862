#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include "platform/folders.h"
#include "tests/client/dialogs/lists.h"
#include "tests/client/workbench/answers.h"
#include "tests/client/workbench/fixture/ide.h"
#include "tests/client/workbench/fixture/workbench.h"
#include "tests/support/wait.h"

namespace ryx {
namespace {

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr char kFirst[] = "one\r\ntwo\r\nthree\r\nfour\r\n";
constexpr char kEdited[] = "ONE\r\ntwo\r\nthree\r\nfour\r\n";
constexpr char kTheirs[] = "one\r\ntwo\r\nthree\r\nFOUR\r\n";

bool IsReadOnly(const QString& path) {
    return platform::StatFile(path).value().readOnly;
}

void ExpectModifiedFile(const QString& shownName, const QString& button, bool applyToAll = false) {
    ExpectDialog("modifiedFileDlg", [=](QDialog& dialog) {
        EXPECT_EQ(Child<QPlainTextEdit>(dialog, "message").toPlainText(), shownName + " may have been modified.");
        if (applyToAll) Click(dialog, "applyToAll");
        Click(dialog, button);
        if (dialog.isVisible()) Accept(dialog);
    });
}

// Starts on $/App with its two files fetched.
class DailyWork : public WorkbenchTest {
protected:
    void SetUp() override {
        for (const char* path : {"$/App/a.txt", "$/App/b.txt", "$/App/Lib/c.txt", "$/App/Web/d.txt"}) {
            server.AddFile(path, kFirst);
        }
        Open("$/App");
        Run(Command::GetLatestVersion);
        server.ClearRequests();
    }

    void CheckOutAndEdit(const QString& name) {
        SelectFiles({name});
        Run(Command::CheckOut);
        WriteFile(Local("App/" + name), kEdited);
        server.ClearRequests();
    }

    void ConfirmCheckIn() {
        Accept(OpenDialog("checkInDlg"));
        Settle();
    }

    void UndoWith(const QString& localCopy) {
        app.settings.Set(kFileUndoDialog, true);
        ExpectDialog("undoCheckoutDlg", [=](QDialog& dialog) {
            Choose(dialog, "localCopy", localCopy);
            Accept(dialog);
        });
    }

    const QString a_ = Local("App/a.txt");
};

TEST_F(DailyWork, GoesTheWholeRound) {
    EXPECT_EQ(Contents(a_), kFirst);
    EXPECT_TRUE(IsReadOnly(a_));
    EXPECT_THAT(Entries(Local("App")), ElementsAre("a.txt", "b.txt"));

    SelectFiles({"a.txt"});
    Run(Command::GetLatestVersion);
    Run(Command::CheckOut);
    EXPECT_THAT(server.RequestCodes(), ElementsAre(112, 106));
    EXPECT_FALSE(IsReadOnly(a_));
    EXPECT_EQ(Cell("a.txt", FileColumn::User), "Ann");

    WriteFile(a_, kEdited);
    Run(Command::RefreshFileList);
    EXPECT_EQ(Status("a.txt"), "Edited");
    Run(Command::CheckIn);
    Type(OpenDialog("checkInDlg"), "comment", "First line\nSecond line");
    ConfirmCheckIn();
    EXPECT_EQ(server.Contents("$/App/a.txt"), kEdited);
    EXPECT_EQ(server.LastRequest(110).Header("Log"), "First line\rSecond line");
    EXPECT_TRUE(IsReadOnly(a_));
    EXPECT_EQ(Status("a.txt") + Cell("a.txt", FileColumn::User) + Cell("a.txt", FileColumn::LocalVersion), "2");

    Run(Command::CheckOut);
    WriteFile(a_, "abandoned");
    ExpectModifiedFile("$/App/a.txt", "overwrite");
    Run(Command::UndoCheckOut);
    EXPECT_EQ(Contents(a_), kEdited);
    EXPECT_TRUE(IsReadOnly(a_));
    EXPECT_THAT(server.Holders("$/App/a.txt"), IsEmpty());
}

struct ChoiceCase {
    const char* button;
    const char* contents;
    const char* status;
};

class ModifiedCopy : public DailyWork, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(ModifiedCopy, IsTreatedAsChosenAndStaysProtected) {
    const auto [button, contents, status] = GetParam();
    WriteFile(a_, kEdited);
    server.CheckIn("$/App/a.txt", kTheirs);
    ExpectModifiedFile("a.txt", button);
    Run(Command::GetLatestVersion);
    EXPECT_EQ(Contents(a_), contents);
    EXPECT_EQ(Status("a.txt"), status);

    server.CheckIn("$/App/a.txt", "newer");
    if (*status) ExpectModifiedFile("a.txt", "mergeLater");
    Run(Command::GetLatestVersion);
    EXPECT_EQ(Contents(a_), *status ? contents : "newer");
}

INSTANTIATE_TEST_SUITE_P(, ModifiedCopy,
                         testing::Values(ChoiceCase{"overwrite", kTheirs, ""},
                                         ChoiceCase{"mergeLater", kEdited, "Needs Merge"},
                                         ChoiceCase{"automaticMerge", "ONE\r\ntwo\r\nthree\r\nFOUR\r\n", "Renegade"}),
                         [](const auto& info) { return info.param.button; });

TEST_F(DailyWork, AnUnknownChoiceForModifiedCopiesIsAskedAsMergeLaterAndDoneAsAutomaticMerge) {
    app.settings.Set(kHandleModifiedFiles, "Keep both");
    for (const QString name : {"App/a.txt", "App/b.txt"}) {
        WriteFile(Local(name), kEdited);
        server.CheckIn("$/" + name, kTheirs);
    }
    // Each file is asked about afresh: an answer for one file does not change what the next question offers.
    for (const QString button : {"automaticMerge", "mergeLater"}) {
        ExpectDialog("modifiedFileDlg", [button](QDialog& dialog) {
            const auto& mergeLater = Child<QRadioButton>(dialog, "mergeLater");
            EXPECT_TRUE(mergeLater.isChecked());
            EXPECT_EQ(mergeLater.text(), "Do not overwrite, merge later");
            Click(dialog, button);
            Accept(dialog);
        });
    }
    SelectFiles({"a.txt", "b.txt"});
    Run(Command::GetLatestVersion);
    EXPECT_EQ(Contents(a_), "ONE\r\ntwo\r\nthree\r\nFOUR\r\n");
    EXPECT_EQ(Contents(Local("App/b.txt")), kEdited);

    app.settings.Set(kPromptForModified, false);
    Run(Command::GetLatestVersion);
    EXPECT_EQ(Contents(Local("App/b.txt")), "ONE\r\ntwo\r\nthree\r\nFOUR\r\n");
}

TEST_F(DailyWork, ConflictsEndOnTheNeedsMergeList) {
    for (const QString name : {"App/a.txt", "App/b.txt"}) {
        WriteFile(Local(name), kEdited);
        server.CheckIn("$/" + name, "Uno\r\ntwo\r\nthree\r\nfour\r\n");
    }
    std::vector<FoundFile> listed;
    QObject::connect(&Session(), &Session::unmergedFilesRequested, [&](const auto& files) { listed = files; });

    ExpectModifiedFile("a.txt", "automaticMerge", true);
    ExpectMessage("2 files could not be automatically merged.  Would you like to see a list of those files?",
                  QMessageBox::Yes);
    Run(Command::GetLatestVersion);
    EXPECT_THAT(listed, ElementsAre(FoundFile{"$/App/a.txt"}, FoundFile{"$/App/b.txt"}));
    EXPECT_EQ(Contents(a_), kEdited);
    SelectFiles({"a.txt"});
    EXPECT_TRUE(IsEnabled(Command::ShowMerge));
}

TEST_F(DailyWork, AGetWritesOnlyTheFileThatItAskedFor) {
    app.settings.Set(kHandleModifiedFiles, word::kOverwrite);
    app.settings.Set(kPromptForModified, false);
    for (const QString name : {"App/a.txt", "App/b.txt"}) WriteFile(Local(name), kEdited);
    server.CheckIn("$/App/a.txt", kTheirs);
    const std::pair<QString, QString> cases[] = {{"File", "b.txt"}, {"Project", "$/App/Lib"}};
    for (const auto& header : cases) {
        server.AnswerNext({105, "a.txt"}, {.code = 203, .headers = {header, {"Version", "2"}}, .body = "server"});
        SelectFiles({"a.txt"});
        Run(Command::GetLatestVersion);
    }
    EXPECT_EQ(Contents(a_), kEdited);
    EXPECT_EQ(Contents(Local("App/b.txt")), kEdited);
    EXPECT_FALSE(QFile::exists(Local("App/Lib/a.txt")));
    EXPECT_THAT(StatusLines(), Contains("Refused an illegal name from the server: $/App/b.txt"));
    EXPECT_THAT(StatusLines(), Contains("Refused an illegal name from the server: $/App/Lib/a.txt"));

    Run(Command::GetLatestVersion);
    EXPECT_EQ(Contents(a_), kTheirs);
    EXPECT_EQ(Contents(Local("App/b.txt")), kEdited);
}

// A project whose working folder holds no file is asked for whole, and the server's stream names each file itself.
TEST_F(DailyWork, AProjectAskedForWholeWritesOnlyItsOwnFiles) {
    app.settings.Set(kRecurseProjects, true);
    server.AddFile("$/App/Lib/Deep/e.txt", kFirst);
    Session().Tree().InsertProjectPath("$/App/Lib/Deep");
    const auto sent = [](int code, const QString& project, const QString& name) {
        return WireMessage{.code = code,
                           .headers = {{"Project", project}, {"File", name}, {"Version", "2"}},
                           .body = code == 203 ? "server" : ""};
    };
    server.AnswerNextWithStream(111, {sent(203, "$/App/Lib", "c.txt"),
                                      sent(203, "$/App", "b.txt"),
                                      sent(203, "$/App/Lib/Deep", "x.txt"),
                                      {.code = 300}});
    Run(Command::GetLatestVersion);
    EXPECT_EQ(Contents(Local("App/Lib/c.txt")), "server");
    EXPECT_EQ(Contents(Local("App/Lib/Deep/e.txt")), kFirst);
    EXPECT_EQ(Contents(Local("App/b.txt")), kFirst);
    EXPECT_FALSE(QFile::exists(Local("App/Lib/Deep/x.txt")));
    EXPECT_THAT(StatusLines(), Contains("Refused an illegal name from the server: $/App/b.txt"));
    EXPECT_THAT(StatusLines(), Contains("Refused an illegal name from the server: $/App/Lib/Deep/x.txt"));

    ASSERT_TRUE(QDir(Local("App/Lib/Deep")).removeRecursively());
    server.AnswerNextWithStream(115, {sent(203, "$/App/Lib/Deep", "e.txt"),
                                      sent(304, "$/App/Lib/Deep", "e.txt"),
                                      sent(203, "$/App", "b.txt"),
                                      sent(304, "$/App", "b.txt"),
                                      {.code = 300}});
    SelectProject("$/App/Lib");
    Run(Command::CheckOut);
    EXPECT_EQ(Contents(Local("App/Lib/Deep/e.txt")), "server");
    EXPECT_EQ(Session().Tree().FindFile("$/App/Lib/Deep", "e.txt")->checkedOutUser, "ann");
    EXPECT_EQ(Contents(Local("App/b.txt")), kFirst);
    SelectProject("$/App");
    EXPECT_EQ(Status("b.txt") + Cell("b.txt", FileColumn::User) + Cell("b.txt", FileColumn::LocalVersion), "1");
}

TEST_F(DailyWork, CancelAtAModifiedCopyEndsTheGetInEveryProject) {
    app.settings.Set(kRecurseProjects, true);
    Run(Command::GetLatestVersion);
    WriteFile(a_, kEdited);
    for (const char* path : {"$/App/b.txt", "$/App/Lib/c.txt"}) server.CheckIn(path, kTheirs);

    ExpectModifiedFile("a.txt", "cancel");
    Run(Command::GetLatestVersion);
    EXPECT_THAT(server.Requests(105), IsEmpty());
}

TEST_F(DailyWork, ARecursiveGetPassesOverCloakedProjectsAndTakesEmptyFoldersWhole) {
    Session().Tree().FindProjectItem("$/App/Lib")->cloaked = true;
    Session().Tree().InsertProjectPath("$/App/Lib/Below");

    // Shift brings up the dialog that the settings have turned off.
    QTest::keyPress(&Frame(), Qt::Key_Shift, Qt::ShiftModifier);
    ExpectDialog("getDlg", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Get $/App");
        for (const char* box : {"recursive", "writable", "shiftOnly"}) Click(dialog, box);
        Accept(dialog);
    });
    Run(Command::GetLatestVersion);
    QTest::keyRelease(&Frame(), Qt::Key_Shift);

    EXPECT_THAT(server.RequestCodes(), ElementsAre(102, 111));
    EXPECT_THAT(Entries(Local("App")), ElementsAre("Web", "a.txt", "b.txt"));
    EXPECT_FALSE(IsReadOnly(Local("App/Web/d.txt")));
    EXPECT_TRUE(app.settings.Get(kProjectGetDialog));
}

TEST_F(DailyWork, ACheckOutSparesTheCopiesThatTheUserKeeps) {
    WriteFile(a_, kEdited);
    for (const char* path : {"$/App/a.txt", "$/App/b.txt"}) server.CheckIn(path, kTheirs);
    SelectFiles({"a.txt"});
    ExpectModifiedFile("$/App/a.txt", "mergeLater");
    Run(Command::CheckOut);
    EXPECT_EQ(Contents(a_), kEdited);

    SelectProject("$/App");
    app.settings.Set(kProjectCheckOutDialog, true);
    ExpectDialog("checkOutDlg", [](QDialog& dialog) {
        Click(dialog, "dontGetLocalCopy");
        Accept(dialog);
    });
    ExpectModifiedFile("a.txt", "mergeLater");
    Run(Command::CheckOut);
    EXPECT_EQ(Status("b.txt") + Cell("b.txt", FileColumn::User), "OldAnn");
    EXPECT_EQ(server.Requests({106, "a.txt"}).size(), 1u);
    EXPECT_THAT(server.Requests(105), IsEmpty());
}

TEST_F(DailyWork, ProjectsCheckOutInAndUndoRecursively) {
    app.settings.Set(kRecurseProjects, true);
    Run(Command::CheckOut);
    EXPECT_THAT(server.Holders("$/App/Web/d.txt"), ElementsAre("ann"));

    server.AddBug({.id = 7});
    WriteFile(Local("App/Lib/c.txt"), kEdited);
    Run(Command::CheckIn);
    QDialog& dialog = OpenDialog("checkInDlg");
    Type(dialog, "comment", "Mended");
    Type(dialog, "bugIds", "7");
    for (const char* box : {"keepCheckedOut", "resolve", "addComment"}) Click(dialog, box);
    ConfirmCheckIn();
    EXPECT_EQ(server.Contents("$/App/Lib/c.txt"), kEdited);
    EXPECT_EQ(server.RequestCodes().back(), 132);
    EXPECT_TRUE(server.Bug(7).resolved);
    EXPECT_THAT(server.Bug(7).comments, ElementsAre("Mended"));

    // A refreshed tree has no file lists.
    Run(Command::RefreshProjectTree);
    server.ClearRequests();
    Run(Command::UndoCheckOut);
    EXPECT_THAT(server.RequestCodes(), ElementsAre(102, 102, 102, 107, 107, 107, 107));
}

TEST_F(DailyWork, EachCheckInIsForWhatIsSelectedThenAndOnlyThat) {
    CheckOutAndEdit("b.txt");
    CheckOutAndEdit("a.txt");
    Run(Command::CheckIn);
    QPointer<QDialog> first = &OpenDialog("checkInDlg");
    Child<QPlainTextEdit>(*first, "comment").setPlainText("Fix the totals");

    // The new dialog keeps what was typed in the one it replaces.
    SelectFiles({"b.txt"});
    Run(Command::CheckIn);
    EXPECT_TRUE(WaitUntil([&] { return !first; }));
    SelectProject("$/App/Lib");
    ConfirmCheckIn();
    EXPECT_EQ(server.Contents("$/App/b.txt"), kEdited);
    EXPECT_EQ(server.Comment("$/App/b.txt"), "Fix the totals");
    EXPECT_EQ(server.Contents("$/App/a.txt"), kFirst);
    EXPECT_THAT(server.Holders("$/App/a.txt"), ElementsAre("ann"));
    EXPECT_EQ(server.Requests(110).size(), 1u);
}

TEST_F(DailyWork, ACheckOutInAnotherProjectNeedsTheUsersWord) {
    server.Share("$/App/Lib/c.txt", "$/App");
    server.CheckOut("$/App/Lib/c.txt");
    Run(Command::GetLatestVersion);

    const QString question =
        "This file, c.txt, was checked out to project $/App/Lib\n\nProceed with %1 from project $/App ?";
    Run(Command::CheckIn);
    ExpectMessage(question.arg("checkin"), QMessageBox::No);
    ConfirmCheckIn();
    EXPECT_THAT(server.Requests(110), IsEmpty());

    ExpectMessage(question.arg("undo checkout"), QMessageBox::Yes);
    Run(Command::UndoCheckOut);
    EXPECT_THAT(server.Holders("$/App/c.txt"), IsEmpty());
}

TEST_F(DailyWork, AnUndoTouchesTheCopyOnlyOnceTheServerAgrees) {
    CheckOutAndEdit("a.txt");
    for (const QString action : {"Replace", "Delete"}) {
        server.AnswerNext(107, {402});
        UndoWith(action);
        if (action == "Replace") ExpectModifiedFile("$/App/a.txt", "overwrite");
        Run(Command::UndoCheckOut);
        EXPECT_EQ(Contents(a_), kEdited) << action;
        EXPECT_EQ(StatusLines().last(), "File or project not locked: $/App/a.txt");
    }

    UndoWith("Leave");
    Run(Command::UndoCheckOut);
    EXPECT_EQ(Status("a.txt"), "Renegade");

    CheckOutAndEdit("b.txt");
    UndoWith("Delete");
    Run(Command::UndoCheckOut);
    EXPECT_EQ(Status("b.txt") + Cell("b.txt", FileColumn::LocalVersion), "Missing");
}

TEST_F(DailyWork, AnUnreadableFileIsReportedAndTheOthersAreCheckedIn) {
    CheckOutAndEdit("a.txt");
    CheckOutAndEdit("b.txt");
    ASSERT_TRUE(platform::RemoveFile(a_));
    SelectProject("$/App");
    Run(Command::CheckIn);
    ConfirmCheckIn();
    EXPECT_THAT(StatusLines(), Contains("Unable to open file: " + a_));
    EXPECT_EQ(server.Contents("$/App/b.txt"), kEdited);
    EXPECT_THAT(server.Holders("$/App/a.txt"), ElementsAre("ann"));
}

TEST_F(DailyWork, ACommentOutlivesALostConnectionButNotAnotherLogin) {
    const auto logInAs = [this](const QString& user) {
        ExpectDialog("connectDlg", Accept);
        ExpectDialog("loginDlg", [=](QDialog& dialog) {
            Type(dialog, "userName", user);
            Accept(dialog);
        });
        Run(Command::Connect);
    };
    CheckOutAndEdit("a.txt");
    Run(Command::CheckIn);
    Type(OpenDialog("checkInDlg"), "comment", "Worth keeping");
    SelectProject("$/App/Lib");
    Session().NoteSelectedProject("$/App/Lib", true);
    ExpectMessage("Server closed connection");
    server.DropConnections();
    Settle();
    EXPECT_FALSE(Child(OpenDialog("checkInDlg"), "ok").isEnabled());

    logInAs("ann");
    ConfirmCheckIn();
    EXPECT_EQ(server.Comment("$/App/a.txt"), "Worth keeping");

    SelectProject("$/App");
    CheckOutAndEdit("b.txt");
    Run(Command::CheckIn);
    logInAs("bob");
    EXPECT_FALSE(FindWindow("checkInDlg"));
}

TEST_F(DailyWork, AnotherWorkingFolderForgetsTheVersionsOfEveryProjectThatInheritsIt) {
    app.settings.Set(kRecurseProjects, true);
    Run(Command::GetLatestVersion);
    ASSERT_TRUE(QDir().rename(Local("App"), Local("Moved")));
    ExpectDialog("setWorkingFolderDlg", [](QDialog& dialog) {
        Type(dialog, "path", Local("Moved"));
        Accept(dialog);
    });
    Run(Command::SetWorkingFolder);

    for (const auto& [project, name] : {std::pair{"$/App", "a.txt"}, {"$/App/Lib", "c.txt"}, {"$/App/Web", "d.txt"}}) {
        SelectProject(project);
        EXPECT_EQ(Status(name) + Cell(name, FileColumn::LocalVersion), "Unknown") << name;
    }
}

void ExpectWorkingFolder(const Workbench& workbench, const QString& project, const QString& folder) {
    workbench.SelectProject(project);
    EXPECT_EQ(workbench.Session().Tree().GetProjectWorkingFolder(project), folder);
    EXPECT_TRUE(Child<QLabel>(workbench.Frame(), "workingFolder").toolTip().contains(folder));
}

// An IDE that opens a project beside one whose copies the client keeps, and gets a file of that one, leaves the client
// its working folder, and with it the edit that a check-in sends.
TEST_F(DailyWork, AnIdesGetBesideTheClientsFolderLeavesItTheEditToCheckIn) {
    app.settings.Set(kRecurseProjects, true);
    SelectProject("$/App/Lib");
    Run(Command::GetLatestVersion);
    SelectFiles({"c.txt"});
    Run(Command::CheckOut);
    WriteFile(Local("App/Lib/c.txt"), kEdited);

    ASSERT_TRUE(QDir().mkpath(HomePath("ide/Web")));
    EXPECT_THAT(RunIde(server, "$/App/Web", HomePath("ide/Web"), {"get", "d.txt", "../Lib/c.txt"}),
                EndsWith("Retrieving File: $/App/Lib/c.txt\nresult 0\n"));
    EXPECT_EQ(Contents(HomePath("ide/Lib/c.txt")), kFirst);

    SelectProject("$/App");
    Run(Command::CheckIn);
    ConfirmCheckIn();
    EXPECT_EQ(server.Contents("$/App/Lib/c.txt"), kEdited);
    ExpectWorkingFolder(*this, "$/App/Lib", Local("App/Lib"));
    EXPECT_EQ(Status("c.txt") + Cell("c.txt", FileColumn::LocalVersion), "2");
    ExpectWorkingFolder(*this, "$/App/Web", HomePath("ide/Web"));
}

// A folder reached through a symbolic link is the folder itself: an IDE that opens a project by the real path leaves
// the client the versions of the copies that it fetched through the link.
TEST_F(DailyWork, AnIdeOpeningTheRealPathOfALinkedFolderLeavesItsCopiesCurrent) {
    app.settings.Set(kRecurseProjects, true);
    ASSERT_TRUE(QDir().mkpath(HomePath("data")) && QFile::link(HomePath("data"), HomePath("linked")));
    SelectProject("$/");
    ExpectDialog("setWorkingFolderDlg", [&](QDialog& dialog) {
        Type(dialog, "path", HomePath("linked"));
        Accept(dialog);
    });
    Run(Command::SetWorkingFolder);
    SelectProject("$/App");
    Run(Command::GetLatestVersion);

    EXPECT_THAT(RunIde(server, "$/App", HomePath("data/App"), {"status", "a.txt", "b.txt"}),
                EndsWith("status 0x0001\nstatus 0x0001\nresult 0\n"));
    SelectFiles({"a.txt"});
    Run(Command::CheckOut);
    EXPECT_EQ(server.Holders("$/App/a.txt"), QStringList{"ann"});
    ExpectWorkingFolder(*this, "$/App", HomePath("data/App"));
    for (const char* name : {"a.txt", "b.txt"}) EXPECT_EQ(Cell(name, FileColumn::LocalVersion), "1");
    std::vector<FoundFile> listed;
    QObject::connect(&Session(), &Session::unmergedFilesRequested, [&](const auto& files) { listed = files; });
    SelectProject("$/");
    Run(Command::GetLatestVersion);
    EXPECT_THAT(listed, IsEmpty());
    SelectProject("$/App");
    EXPECT_EQ(Status("b.txt") + Cell("b.txt", FileColumn::LocalVersion), "1");
}

// However ryx's copies came to hold a version without their records knowing it, its get records them at that version
// and asks nothing. A copy that differs is still asked about.
TEST_F(DailyWork, AGetRecordsACopyThatHoldsTheVersionSentWithoutAQuestion) {
    const auto setWorkingFolder = [&](const QString& folder) {
        SelectProject("$/App");
        ExpectDialog("setWorkingFolderDlg", [&](QDialog& dialog) {
            Type(dialog, "path", folder);
            Accept(dialog);
        });
        Run(Command::SetWorkingFolder);
    };
    const struct {
        const char* road;
        std::function<void()> make;
    } roads[] = {
        {"a get cut short before its records were saved",
         [&] {
             const BusyShare busy = Session().BeginBusy();
             Session().Tree().FindProjectItem("$/App")->ForgetLocalVersions();
             Session().Tree().NoteFilesChanged("$/App");
         }},
        {"a fresh cache",
         [&] {
             Close();
             Open("$/App");
         }},
        {"going back to ryx's folder after an IDE used another",
         [&] {
             EXPECT_THAT(RunIde(server, "$/App", HomePath("ide/App"), {"get", "a.txt", "b.txt"}),
                         EndsWith("result 0\n"));
             setWorkingFolder(Local("App"));
         }},
    };
    server.CheckIn("$/App/b.txt", kTheirs);
    WriteFile(Local("App/b.txt"), kTheirs);
    for (const auto& [road, make] : roads) {
        SCOPED_TRACE(road);
        make();
        SelectProject("$/App");
        for (const char* name : {"a.txt", "b.txt"}) EXPECT_EQ(Status(name), "Unknown") << name;
        Run(Command::GetLatestVersion);
        EXPECT_EQ(Status("a.txt") + Cell("a.txt", FileColumn::LocalVersion), "1");
        EXPECT_EQ(Status("b.txt") + Cell("b.txt", FileColumn::LocalVersion), "2");
        EXPECT_EQ(Contents(Local("App/b.txt")), kTheirs);
    }

    WriteFile(Local("App/a.txt"), kEdited);
    {
        const BusyShare busy = Session().BeginBusy();
        Session().Tree().FindProjectItem("$/App")->ForgetLocalVersions();
        Session().Tree().NoteFilesChanged("$/App");
    }
    ExpectModifiedFile(Local("App/a.txt"), "cancel");
    Run(Command::GetLatestVersion);
    EXPECT_EQ(Contents(Local("App/a.txt")), kEdited);
}

// A project renamed or moved keeps its copies' folder, where the edit is, however the folder came to it.
TEST_F(DailyWork, ARenamedOrMovedProjectKeepsTheFolderOfItsCopies) {
    const struct {
        Command command;
        const char* project;
        const char* file;
        QString becomes;
    } cases[] = {
        {Command::Rename, "$/App/Lib", "c.txt", "$/App/Core"},
        {Command::Move, "$/App/Web", "d.txt", "$/App/Core/Web"},
    };
    for (const auto& [command, project, file, becomes] : cases) {
        SCOPED_TRACE(becomes.toStdString());
        const QString folder = Local(QString(project).mid(2));
        SelectProject(project);
        Run(Command::GetLatestVersion);
        SelectFiles({file});
        Run(Command::CheckOut);
        WriteFile(folder + '/' + file, kEdited);

        SelectProject(project);
        if (command == Command::Rename) {
            ExpectAnswer("renameDlg", {{"name", "Core"}});
        } else {
            ExpectDialog("moveDlg", [](QDialog& dialog) {
                Child<ProjectTreeView>(dialog, "projectTree").SelectProject("$/App/Core");
                Accept(dialog);
            });
        }
        Run(command);
        EXPECT_EQ(Frame().CurrentSelection().project, becomes);
        ExpectWorkingFolder(*this, becomes, folder);
        EXPECT_EQ(Status(file), "Edited");
        ExpectModifiedFile(file, "mergeLater");
        Run(Command::GetLatestVersion);
        Run(Command::CheckIn);
        ConfirmCheckIn();
        EXPECT_EQ(server.Contents(becomes + '/' + file), kEdited);
        EXPECT_FALSE(QFileInfo::exists(Local(becomes.mid(2))));
    }
}

// Set Working Folder onto a folder of copies leaves their versions unknown. The check-in sends the copy there as it
// stands, as it does any copy in the project's own folder.
TEST_F(DailyWork, ACheckInAfterSetWorkingFolderSendsTheCopyThere) {
    SelectProject("$/App/Web");
    SelectFiles({"d.txt"});
    Run(Command::CheckOut);
    WriteFile(Local("Other/d.txt"), kEdited);
    ExpectDialog("setWorkingFolderDlg", [](QDialog& dialog) {
        Type(dialog, "path", Local("Other"));
        Accept(dialog);
    });
    Run(Command::SetWorkingFolder);
    SelectFiles({"d.txt"});
    ASSERT_EQ(Status("d.txt"), "Unknown");
    Run(Command::CheckIn);
    ConfirmCheckIn();
    EXPECT_EQ(server.Requests(110).size(), 1);
    EXPECT_EQ(server.Contents("$/App/Web/d.txt"), kEdited);
}

// A new machine, or a lost cache: the copies in the project's folder are of unknown version, and the user's check-outs
// on the server are what the check-in goes by.
TEST_F(WorkbenchTest, AFreshCacheChecksInTheEditsOfItsWorkingFolderWithoutAQuestion) {
    const QStringList names{"a.txt", "b.txt", "c.txt"};
    for (const QString& name : names) {
        server.AddFile("$/App/" + name, kFirst);
        server.CheckOut("$/App/" + name);
        WriteFile(Local("App/" + name), kEdited);
    }
    Open("$/App");
    SelectProject("$/App");
    Run(Command::RefreshFileList);
    for (const QString& name : names) EXPECT_EQ(Status(name), "Unknown") << name;

    Run(Command::CheckIn);
    Accept(OpenDialog("checkInDlg"));
    Settle();
    EXPECT_EQ(server.Requests(110).size(), 3);
    for (const QString& name : names) {
        EXPECT_EQ(server.Contents("$/App/" + name), kEdited) << name;
        EXPECT_THAT(server.Holders("$/App/" + name), IsEmpty()) << name;
    }
}

}  // namespace
}  // namespace ryx
