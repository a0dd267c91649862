#include <QFile>

#include "tests/scc/ide_test.h"
#include "tests/support/wait.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kBase[] = "one\r\ntwo\r\nthree\r\nfour\r\n";
constexpr char kOurs[] = "ONE\r\ntwo\r\nthree\r\nfour\r\n";
constexpr char kTheirs[] = "one\r\ntwo\r\nthree\r\nFOUR\r\n";
constexpr char kMerged[] = "ONE\r\ntwo\r\nthree\r\nFOUR\r\n";

class SccCommands : public IdeTest {
protected:
    // Each file has been edited here, and changed on the server since it was fetched.
    void OpenWithDivergedFiles(const QStringList& names, const QByteArray& theirs = kTheirs) {
        for (const QString& name : names) server.AddFile("$/App/" + name, kBase);
        Open();
        ASSERT_EQ(host->Get(Paths(names)), SCC_OK);
        for (const QString& name : names) {
            WriteFile(Local(name), kOurs);
            server.CheckIn("$/App/" + name, theirs);
        }
        server.ClearRequests();
    }
};

TEST_F(SccCommands, AnIdesWholeDay) {
    const FakeProgram diff("diff-tool", "cat \"$1\" > \"$0.left\"; mv \"$0.left\" \"$0.seen\"");
    Set("Diff Program", diff.Path());
    Load();
    host->project.Set("\"$/App/New/Deep\", ABCDEF");
    ASSERT_EQ(host->OpenProject(TextOut), SCC_E_UNKNOWNPROJECT);
    ASSERT_EQ(host->OpenProject(TextOut, SCC_OP_CREATEIFNEW), SCC_OK);
    EXPECT_EQ(host->project.Text(), "$/App/New/Deep");
    EXPECT_EQ(host->user.Text(), "ann");
    const QString project = "$/App/New/Deep/";

    WriteFile(Local("App.sln"), "solution");
    WriteFile(Local("src/main.c"), kBase);
    EXPECT_EQ(Status("App.sln"), SCC_STATUS_NOTCONTROLLED);
    ASSERT_EQ(host->Add(Paths({"App.sln", "src/main.c"}), "First\nlines"), SCC_OK);
    EXPECT_EQ(server.Contents(project + "src/main.c"), kBase);
    EXPECT_EQ(server.LastRequest(104).Header("Log"), "First\rlines");
    EXPECT_TRUE(Contents(Local("MSSCCPRJ.SCC")).contains("[App.sln]\r\nSCC_Aux_Path = " + AuxPath().toUtf8()));
    EXPECT_EQ(Status("src/main.c"), kClean);
    EXPECT_TRUE(IsReadOnly("src/main.c"));

    ASSERT_EQ(host->Checkout(Paths({"App.sln", "src/main.c"})), SCC_OK);
    EXPECT_FALSE(IsReadOnly("src/main.c"));
    EXPECT_EQ(host->Diff(Path("src/main.c"), SCC_DIFF_QD_TIME), SCC_OK);
    WriteFile(Local("src/main.c"), kOurs);
    EXPECT_THAT(host->QueryInfo(Paths({"App.sln", "src/main.c"})), ElementsAre(kMine, kMine | SCC_STATUS_MODIFIED));
    ASSERT_EQ(host->Uncheckout(Paths({"App.sln"})), SCC_OK);
    EXPECT_TRUE(Status("App.sln") == kClean && IsReadOnly("App.sln"));

    server.CheckIn(project + "src/main.c", kTheirs);
    ASSERT_EQ(host->Get(Paths({"src/main.c"})), SCC_OK);
    EXPECT_EQ(Contents(Local("src/main.c")), kMerged);
    EXPECT_EQ(Status("src/main.c"), kMine | SCC_STATUS_MODIFIED);

    EXPECT_EQ(host->Diff(Path("src/main.c")), SCC_I_FILEDIFFERS);
    EXPECT_EQ(diff.Arguments().value(1), Local("src/main.c"));
    EXPECT_TRUE(WaitUntil([&] { return Contents(diff.Path() + ".seen") == kTheirs; }));
    EXPECT_EQ(host->Diff(Path("MSSCCPRJ.SCC"), SCC_DIFF_QD_TIME), SCC_E_FILENOTEXIST);

    ASSERT_EQ(host->Checkin(Paths({"src/main.c"}), "Shout"), SCC_OK);
    EXPECT_EQ(server.Contents(project + "src/main.c"), kMerged);
    EXPECT_EQ(server.LastRequest(110).Names(),
              (QStringList{"Project", "File", "Original-Size", "Content-Length", "Log", "Keep-Checked-Out",
                           "Send-Checkout-Project", "Use-Compression"}));
    EXPECT_TRUE(Status("src/main.c") == kClean && IsReadOnly("src/main.c"));
    EXPECT_THAT(output, Contains("Checking In File: " + project + "src/main.c"));

    ExpectDialog("historyDlg", [](QDialog& dialog) {
        EXPECT_EQ(Child<QTreeView>(dialog, "entries").model()->rowCount(), 3);
        EXPECT_TRUE(CacheIsFree());
        dialog.reject();
    });
    EXPECT_EQ(host->History(Path("src/main.c")), SCC_OK);
    ExpectDialog("propertiesDlg", [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), project + "src/main.c");
        dialog.reject();
    });
    EXPECT_EQ(host->Properties(Path("src/main.c")), SCC_OK);

    EXPECT_EQ(host->Rename(Path("src/main.c"), Path("main.c")), kFailed);
    ASSERT_EQ(host->Rename(Path("src/main.c"), Path("src/app.c")), SCC_OK);
    ASSERT_TRUE(QFile::rename(Local("src/main.c"), Local("src/app.c")));
    ASSERT_EQ(host->Remove(Paths({"App.sln"})), SCC_OK);
    EXPECT_TRUE(server.IsDeleted(project + "App.sln"));
    EXPECT_EQ(host->CloseProject(), SCC_OK);
    EXPECT_TRUE(WaitUntil([&] { return server.OpenConnections() == 0; }));

    server.ClearRequests();
    Load();
    host->project.Set("$//App/New/Deep");
    ASSERT_EQ(host->OpenProject(TextOut), SCC_OK);
    EXPECT_EQ(host->project.Text(), "$/App/New/Deep");
    EXPECT_THAT(host->QueryInfo(Paths({"App.sln", "src/main.c", "src/app.c"})), ElementsAre(0, 0, kClean));
    EXPECT_THAT(server.RequestCodes(), ElementsAre(100, 102, 102));
}

TEST_F(SccCommands, StatusTellsOfOtherUsersPinsSharesAndMissingFiles) {
    server.AddFile("$/Lib/shared", "shared");
    server.Share("$/Lib/shared", "$/App");
    OpenWith({"held", "pinned", "old", "gone"});
    ASSERT_EQ(host->Get(Paths({"shared"})), SCC_OK);
    server.CheckOut("$/App/held", "bob");
    server.Pin("$/App/pinned", 1);
    server.CheckIn("$/App/old", "newer");
    QFile::remove(Local("gone"));
    Open();
    EXPECT_THAT(host->QueryInfo(Paths({"held", "pinned", "old", "gone", "shared", "no/such"})),
                ElementsAre(kClean | SCC_STATUS_OUTOTHER, kClean | SCC_STATUS_PINNED, kClean | SCC_STATUS_OUTOFDATE,
                            kClean | SCC_STATUS_OUTOFDATE, kClean | SCC_STATUS_SHARED, 0));
}

TEST_F(SccCommands, PopulatingNamesEachFileUnderItsOwnFolder) {
    OpenWith({"a", "sub/b", "sub/c"});
    QFile::remove(Local("sub/c"));
    EXPECT_THAT(host->PopulateList(Paths({"sub"}), SCC_PL_DIR),
                ElementsAre("+1 " + Path("sub/b"), "+1 " + Path("sub/c")));
    EXPECT_THAT(host->PopulateList({}, SCC_PL_DIR), ElementsAre("+1 " + Path("a")));
    EXPECT_THAT(host->PopulateList(Paths({"sub/b", "sub/x"})),
                ElementsAre("-0 " + Path("sub/x"), "+33 " + Path("sub/c")));
    EXPECT_THAT(host->PopulateList({}), ElementsAre("+1 " + Path("a")));
}

TEST_F(SccCommands, AFileThatFailsFailsTheCommandButNotTheOtherFiles) {
    OpenWith({"a", "b", "c"});
    server.CheckOut("$/App/a", "bob");
    ExpectMessage("Unable to lock file: $/App/a");
    EXPECT_EQ(host->Checkout(Paths({"a", "b", "c"})), kFailed);

    QFile::remove(Local("b"));
    EXPECT_EQ(host->Checkin(Paths({"b", "c"})), kFailed);
    EXPECT_THAT(output, Contains("Unable to open file: " + Local("b")));
    EXPECT_EQ(server.Version("$/App/c"), 2);

    QDir().mkdir(Local("b"));
    EXPECT_EQ(host->Get(Paths({"b", "c"})), kFailed);
    server.AnswerNext(113, {299});
    EXPECT_EQ(host->Remove(Paths({"a", "c"})), kFailed);
    EXPECT_THAT(server.Files("$/App"), ElementsAre("a", "b"));

    // Only below the IDE's own folder are projects made.
    server.ClearRequests();
    for (const QString& path : {Local("../Beside/x"), HomePath("x"), Local("日本")}) {
        EXPECT_EQ(host->Add({WriteFile(path, "x").toStdString()}), kFailed) << path;
    }
    EXPECT_EQ(host->Remove({Path() + "/"}), kFailed);
    EXPECT_THAT(server.RequestCodes(), ElementsAre(102));
}

TEST_F(SccCommands, MergesWaitForTheEndOfAFoldersStream) {
    server.AddFile("$/App/m/clean", "clean");
    OpenWithDivergedFiles({"a", "z/b"});
    server.AddFile("$/App/z/new/App.sln", "new");
    ASSERT_EQ(host->Get({Path()}, SCC_GET_ALL | SCC_GET_RECURSIVE), SCC_OK);
    EXPECT_THAT(server.RequestCodes(), ElementsAre(111, 105, 105));
    EXPECT_EQ(Contents(Local("a")), kMerged);
    EXPECT_EQ(Contents(Local("z/b")), kMerged);
    EXPECT_THAT(Entries(Local("z/new")), ElementsAre("App.sln", "MSSCCPRJ.SCC"));
    EXPECT_THAT(host->QueryInfo(Paths({"a", "m/clean", "z/new/App.sln"})),
                ElementsAre(kClean | SCC_STATUS_MODIFIED, kClean, kClean));
    EXPECT_THAT(Entries(QDir::tempPath()), IsEmpty());
}

TEST_F(SccCommands, HostileRepliesReachNoFile) {
    OpenWith({"a"});
    const auto file = [](const QString& project, const QString& name) {
        return WireMessage{203, {{"Project", project}, {"File", name}, {"Version", "1"}}, "evil"};
    };
    server.AnswerNextWithStream(
        111, {file("$/App/../..", "x"), file("$/App", "../x"), file("$/Lib", "ok"), file("$/App/sub", "x"), {300}});
    EXPECT_EQ(host->Get({Path()}, SCC_GET_ALL), kFailed);
    server.AnswerNext(105, file("$/App", "other"));
    EXPECT_EQ(host->Get(Paths({"a"})), kFailed);
    EXPECT_THAT(Entries(HomePath()), ElementsAre("work"));
    EXPECT_THAT(Entries(HomePath("work")), ElementsAre("App"));
    EXPECT_THAT(Entries(Local()), ElementsAre("a"));
    EXPECT_EQ(Contents(Local("a")), "a");
    EXPECT_THAT(output, Contains("Refused an illegal name from the server: $/Lib/ok"));

    // A recursive request takes in the subprojects, and nothing beside them.
    server.AnswerNextWithStream(111, {file("$/App/sub", "x"), file("$/Lib", "ok"), file("$/App", "a"), {300}});
    EXPECT_EQ(host->Get({Path()}, SCC_GET_ALL | SCC_GET_RECURSIVE), kFailed);
    EXPECT_EQ(Contents(Local("sub/x")), "evil");
    EXPECT_EQ(Contents(Local("a")), "evil");
    EXPECT_THAT(Entries(HomePath("work")), ElementsAre("App"));
}

TEST_F(SccCommands, AMergeTakesItsBaselineOnlyFromAReplyAboutItsOwnFile) {
    OpenWithDivergedFiles({"a", "b"});
    server.AnswerNext({105, "a"}, {203, {{"Version", "2"}}, kTheirs});
    server.AnswerNext({105, "a"}, {203, {{"File", "b"}, {"Version", "1"}}, kOurs});
    ExpectMessage("1 file(s) could not be automatically merged.  Would you like to see a list of those files?",
                  QMessageBox::No);
    EXPECT_EQ(host->Get(Paths({"a"})), kFailed);
    EXPECT_THAT(output, Contains("Refused an illegal name from the server: $/App/b"));
    EXPECT_EQ(Contents(Local("a")), kOurs);
    EXPECT_EQ(Contents(Local("b")), kOurs);
    EXPECT_THAT(Entries(QDir::tempPath()), IsEmpty());
}

TEST_F(SccCommands, ManyFilesAreListedFirstAndOnlyStaleOnesFetched) {
    OpenWith({"a", "b", "c", "~sak1"});
    server.CheckIn("$/App/b", "newer");
    server.CheckIn("$/App/~sak1", "newer");
    ASSERT_EQ(host->Get(Paths({"a", "b", "c", "~sak1"})), SCC_OK);
    EXPECT_THAT(server.RequestCodes(), ElementsAre(102, 112, 105, 112, 105));
    EXPECT_THAT(output, ElementsAre("Retrieving File List: $/App", "Retrieving File: $/App/b"));
}

TEST_F(SccCommands, TheUserDecidesAboutEachModifiedCopy) {
    Set("Prompt for Modified Local Files", "on");
    OpenWithDivergedFiles({"keep", "lose", "stop"});
    ExpectModifiedFile("mergeLater");
    ExpectModifiedFile("overwrite");
    ExpectModifiedFile("cancel");
    EXPECT_EQ(host->Checkout(Paths({"keep", "lose", "stop"})), SCC_I_OPERATIONCANCELED);
    EXPECT_EQ(Contents(Local("keep")), kOurs);
    EXPECT_EQ(Contents(Local("lose")), kTheirs);
    EXPECT_EQ(Contents(Local("stop")), kOurs);
    EXPECT_THAT(host->QueryInfo(Paths({"keep", "lose"})), ElementsAre(kMine | SCC_STATUS_OUTOFDATE, kMine));
    EXPECT_THAT(server.Holders("$/App/stop"), IsEmpty());

    ExpectModifiedFile("overwrite");
    EXPECT_EQ(host->Uncheckout(Paths({"keep"})), SCC_OK);
    EXPECT_EQ(Contents(Local("keep")), kTheirs);
    EXPECT_TRUE(IsReadOnly("keep"));
}

// Undoing a check-out brings the database's copy back, and only the choice to overwrite drops an edit made meanwhile.
TEST_F(SccCommands, UndoingACheckOutRestoresAnEditedCopyAsTheSettingsSay) {
    const struct {
        const char* choice;  // Unset: as the settings come.
        QByteArray contents;
        int32_t status;
        bool readOnly;  // A merge leaves the file to be edited further.
    } cases[] = {
        {nullptr, kMerged, kClean | SCC_STATUS_MODIFIED, false},
        {"Attempt automatic merge", kMerged, kClean | SCC_STATUS_MODIFIED, false},
        {"Overwrite", kTheirs, kClean, true},
        {"Do not overwrite, merge later", kOurs, kClean | SCC_STATUS_MODIFIED, true},
    };
    int file = 0;
    for (const auto& [choice, contents, status, readOnly] : cases) {
        SCOPED_TRACE(choice ? choice : "as the settings come");
        const QString name = QString::number(++file);
        host.reset();
        if (choice) Set("Handle Modified Local Files", choice);
        server.AddFile("$/App/" + name, kBase);
        Open();
        ASSERT_EQ(host->Checkout(Paths({name})), SCC_OK);
        WriteFile(Local(name), kOurs);
        server.CheckIn("$/App/" + name, kTheirs);
        output.clear();

        ASSERT_EQ(host->Uncheckout(Paths({name})), SCC_OK);
        EXPECT_EQ(Contents(Local(name)), contents);
        EXPECT_EQ(Status(name), status);
        EXPECT_EQ(IsReadOnly(name), readOnly);
        EXPECT_THAT(server.Holders("$/App/" + name), IsEmpty());
        EXPECT_THAT(output, Contains("Undoing Check Out: $/App/" + name));
    }
}

TEST_F(SccCommands, SettingsKeepTheLocalCopyThroughCheckOutAndUndo) {
    Set("Dont Replace Local Copy", "yes");
    Set("Dont Replace Local Copy During Undo", "yes");
    Set("Handle Modified Local Files", "Overwrite");
    OpenWith({"a"});
    server.CheckIn("$/App/a", "newer");
    ASSERT_EQ(host->Checkout(Paths({"a"})), SCC_OK);
    EXPECT_EQ(Contents(Local("a")), "a");
    EXPECT_TRUE(Status("a") == (kMine | SCC_STATUS_OUTOFDATE) && !IsReadOnly("a"));
    // That copy would take the newer version away.
    ExpectMessage("File has \"Old\" status: $/App/a\n\nProceed with checkin from project $/App ?", QMessageBox::No);
    EXPECT_EQ(host->Checkin(Paths({"a"})), SCC_OK);
    EXPECT_EQ(server.Contents("$/App/a"), "newer");
    WriteFile(Local("a"), "edited");
    ASSERT_EQ(host->Uncheckout(Paths({"a"})), SCC_OK);
    EXPECT_THAT(server.RequestCodes(), ElementsAre(106, 107));
}

TEST_F(SccCommands, WhatCannotBeMergedIsKeptListedAndMergedByHand) {
    const FakeProgram merge("merge-tool", "printf resolved > \"$1\"");
    Set("Merge Program", merge.Path());
    OpenWithDivergedFiles({"conflict"}, "1\r\n");
    server.AddFile("$/App/unknown", "theirs");
    WriteFile(Local("unknown"), "ours");

    ExpectMessage("2 file(s) could not be automatically merged.  Would you like to see a list of those files?",
                  QMessageBox::Yes);
    ExpectDialog("searchResultsDlg", [&](QDialog& dialog) {
        // The IDE may go on working while the list is open.
        EXPECT_EQ(host->Diff(Path("conflict"), SCC_DIFF_QD_TIME), SCC_I_FILEDIFFERS);
        EXPECT_EQ(Contents(Local("conflict")), kOurs);
        SelectRows(dialog, "results", {0});
        Click(dialog, "showMerge");
        dialog.reject();
    });
    ExpectMessage("Have all conflicts been resolved?", QMessageBox::Yes);
    EXPECT_EQ(host->Get(Paths({"conflict", "unknown"})), SCC_OK);
    WaitForDialogs();
    EXPECT_EQ(Contents(Local("unknown")), "ours");
    EXPECT_EQ(Contents(Local("conflict")), "resolved");
    EXPECT_EQ(Status("conflict"), kClean | SCC_STATUS_MODIFIED);
}

TEST_F(SccCommands, ARefusedCheckInIsSentAgainOnlyWhenItBuildsOnTheLatestAndOnlyOnce) {
    const QString conflict =
        "Check In failed for file: $/App/a.\n\nThe server was unable to perform an automatic merge due to "
        "conflicts.\n\n"
        "WARNING: The next Check In operation performed on this file will overwrite the latest copy in VSS even if "
        "conflicts are not resolved.";
    OpenWith({"a"});
    ASSERT_EQ(host->Checkout(Paths({"a"})), SCC_OK);
    server.AnswerNext(110, {419, {{"Version", "1"}}});
    EXPECT_EQ(host->Checkin(Paths({"a"}), "Why", SCC_KEEP_CHECKEDOUT), SCC_OK);
    EXPECT_EQ(server.Comment("$/App/a"), "Why");
    EXPECT_EQ(Status("a"), kMine);

    for (int i = 0; i < 2; ++i) server.AnswerNext(110, {419, {{"Version", "2"}}});
    ExpectMessage(conflict);
    EXPECT_EQ(host->Checkin(Paths({"a"})), kFailed);

    server.CheckIn("$/App/a", "theirs");
    ExpectMessage(conflict);
    EXPECT_EQ(host->Checkin(Paths({"a"})), kFailed);
    EXPECT_EQ(server.Contents("$/App/a"), "theirs");
}

// Two IDEs bind one database project to two folders: one opens "$/Ledger" in "wa", the other "$/Ledger/Source" in "wb".
class SccTwoFolders : public SccCommands {
protected:
    void OpenBoth() {
        ASSERT_EQ(Open(a, "$/Ledger", "wa"), SCC_OK);
        ASSERT_EQ(Open(b, "$/Ledger/Source", "wb"), SCC_OK);
    }

    SCCRTN Open(SccHost& ide, const char* project, const char* folder) {
        ide.auxPath.Set(AuxPath().toStdString());
        ide.project.Set(project);
        ide.folder.Set(HomePath(folder).toStdString());
        return ide.OpenProject(TextOut);
    }

    SccHost a{Library().toStdString()};
    SccHost b{Library().toStdString()};
};

// The cache holds one local version per file, which is that of the project's own working folder. A second folder that
// the IDE binds to the same project must not pass for it.
TEST_F(SccTwoFolders, ACopyOutsideItsProjectsWorkingFolderNeverGoesInOverAnotherCheckIn) {
    server.AddFile("$/Ledger/Source/invoice.cpp", kBase);
    OpenBoth();
    const QString ours = HomePath("wa/Source/invoice.cpp");
    const QString theirs = HomePath("wb/invoice.cpp");
    ASSERT_EQ(a.Get({ours.toStdString()}), SCC_OK);
    ASSERT_EQ(b.Get({theirs.toStdString()}), SCC_OK);
    WriteFile(ours, kOurs);
    ASSERT_EQ(b.Checkout({theirs.toStdString()}), SCC_OK);
    WriteFile(theirs, kTheirs);
    ASSERT_EQ(b.Checkin({theirs.toStdString()}), SCC_OK);

    EXPECT_THAT(a.QueryInfo({ours.toStdString()}), ElementsAre(kClean | SCC_STATUS_OUTOFDATE));
    const QString unknown = "File has \"Unknown\" status and cannot be automatically merged: " + ours;
    output.clear();
    ExpectMessage("1 file(s) could not be automatically merged.  Would you like to see a list of those files?",
                  QMessageBox::No);
    EXPECT_EQ(a.Get({ours.toStdString()}), SCC_OK);
    EXPECT_THAT(output, Contains(unknown));
    output.clear();
    EXPECT_EQ(a.Checkout({ours.toStdString()}), SCC_OK);
    EXPECT_THAT(output, Contains(unknown));
    EXPECT_EQ(Contents(ours), kOurs);

    const QString question =
        "File has \"Unknown\" status: $/Ledger/Source/invoice.cpp\n\nProceed with checkin from project $/Ledger/Source "
        "?";
    ExpectMessage(question, QMessageBox::No);
    EXPECT_EQ(a.Checkin({ours.toStdString()}), SCC_OK);
    EXPECT_EQ(server.Contents("$/Ledger/Source/invoice.cpp"), kTheirs);

    // The server's one refusal is no reason to send it again, whatever the other folder's copy builds on.
    ASSERT_EQ(b.Checkout({theirs.toStdString()}), SCC_OK);
    WriteFile(theirs, kMerged);
    ASSERT_EQ(b.Checkin({theirs.toStdString()}, {}, SCC_KEEP_CHECKEDOUT), SCC_OK);
    server.AnswerNext(110, {419, {{"Version", "3"}}});
    ExpectMessage(question, QMessageBox::Yes);
    ExpectMessage(
        "Check In failed for file: $/Ledger/Source/invoice.cpp.\n\nThe server was unable to perform an automatic merge "
        "due to conflicts.\n\nWARNING: The next Check In operation performed on this file will overwrite the latest "
        "copy in VSS even if conflicts are not resolved.");
    EXPECT_EQ(a.Checkin({ours.toStdString()}), kFailed);
    EXPECT_EQ(server.Contents("$/Ledger/Source/invoice.cpp"), kMerged);
    EXPECT_THAT(b.QueryInfo({theirs.toStdString()}), ElementsAre(kMine));
}

// A get into a second folder of a bound project writes its copy and records nothing there, so an older copy in that
// folder never passes for current.
TEST_F(SccTwoFolders, AGetIntoASecondFolderLeavesTheBoundFolderItsVersions) {
    server.AddFile("$/Ledger/Source/invoice.cpp", kBase);
    server.AddFile("$/Ledger/Source/totals.cpp", kBase);
    OpenBoth();
    const std::string ours = HomePath("wa/Source/invoice.cpp").toStdString();
    const std::string theirs = HomePath("wb/invoice.cpp").toStdString();
    ASSERT_EQ(a.Get({ours}), SCC_OK);
    ASSERT_EQ(b.Checkout({theirs}), SCC_OK);
    WriteFile(QString::fromStdString(theirs), kTheirs);
    ASSERT_EQ(b.Checkin({theirs}), SCC_OK);
    WriteFile(QString::fromStdString(ours), kOurs);

    ASSERT_EQ(a.Get({HomePath("wa/Source/totals.cpp").toStdString()}), SCC_OK);
    EXPECT_THAT(a.QueryInfo({ours}), ElementsAre(kClean | SCC_STATUS_OUTOFDATE));
    ASSERT_EQ(a.Checkout({ours}), SCC_OK);
    EXPECT_THAT(output, Contains("File has \"Unknown\" status and cannot be automatically merged: " +
                                 QString::fromStdString(ours)));
    ExpectMessage(
        "File has \"Unknown\" status: $/Ledger/Source/invoice.cpp\n\nProceed with checkin from project $/Ledger/Source "
        "?",
        QMessageBox::No);
    EXPECT_EQ(a.Checkin({ours}), SCC_OK);
    EXPECT_EQ(server.Contents("$/Ledger/Source/invoice.cpp"), kTheirs);
    EXPECT_EQ(Contents(QString::fromStdString(ours)), kOurs);
}

TEST_F(SccCommands, ACheckOutInAnotherProjectIsUndoneOnlyOnRequest) {
    server.AddFile("$/Lib/a", "a");
    server.Share("$/Lib/a", "$/App");
    server.CheckOut("$/Lib/a");
    Open();
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        ExpectMessage("This file was checked out to project $/Lib\n\nProceed with undo checkout from project $/App ?",
                      answer);
        EXPECT_EQ(host->Uncheckout(Paths({"a"})), SCC_OK);
        EXPECT_EQ(server.Holders("$/Lib/a").isEmpty(), answer == QMessageBox::Yes);
    }
}

TEST_F(SccCommands, HistoryGetsComparesAndPinsVersions) {
    const FakeProgram diff("diff-tool");
    Set("Diff Program", diff.Path());
    OpenWith({"a"});
    server.CheckIn("$/App/a", "second");
    server.CheckIn("$/App/a", "third");
    ExpectDialog("historyDlg", [&](QDialog& dialog) {
        SelectRows(dialog, "entries", {1});
        Click(dialog, "get");
        EXPECT_EQ(Contents(Local("a")), "second");

        SelectRows(dialog, "entries", {0, 2});
        Click(dialog, "diff");
        EXPECT_TRUE(diff.Arguments().value(0).endsWith("Version_1_a") &&
                    diff.Arguments().value(1).endsWith("Version_3_a"));

        SelectRows(dialog, "entries", {2});
        Click(dialog, "pin");
        EXPECT_EQ(server.PinnedVersion("$/App/a"), 1);
        EXPECT_EQ(Contents(Local("a")), "a");

        WriteFile(Local("a"), "edited");
        ExpectMessage(Local("a") + " may have been modified, lose changes?", QMessageBox::No);
        Click(dialog, "pin");
        EXPECT_EQ(server.PinnedVersion("$/App/a"), 0);
        EXPECT_EQ(Contents(Local("a")), "edited");
        dialog.reject();
    });
    EXPECT_EQ(host->History(Path("a")), SCC_OK);
}

TEST_F(SccCommands, BugsAreUpdatedByTheNextCheckInThatChecksSomethingIn) {
    server.SetOptions({.bugLogin = {{"tracker", "pass"}}});
    server.AddBug({.id = 7, .description = "Crash", .project = "App", .assignee = "ann"});
    OpenWith({"a"});
    EXPECT_EQ(SCC_EXPORT(*host, SccGetCommandOptions)(host->Context(), nullptr, SCC_COMMAND_CHECKIN, nullptr),
              SCC_I_ADV_SUPPORT);
    ExpectDialog("updateBugsDlg", [](QDialog& dialog) {
        Type(dialog, "bugIds", "7");
        Accept(dialog);
    });
    host->ShowOptions(SCC_COMMAND_CHECKIN);
    ExpectMessage("File not locked: $/App/a");
    EXPECT_EQ(host->Checkin(Paths({"a"})), kFailed);
    EXPECT_THAT(server.Requests(132), IsEmpty());

    ExpectDialog("updateBugsDlg", [](QDialog& dialog) {
        Click(dialog, "browse");
        Click(dialog, "resolve");
        Click(dialog, "addComment");
        Accept(dialog);
    });
    ExpectDialog("bugTrackingLoginDlg", [](QDialog& dialog) {
        Type(dialog, "userName", "tracker");
        Type(dialog, "password", "pass");
        Accept(dialog);
    });
    ExpectDialog("bugsDlg", [](QDialog& dialog) {
        SelectRows(dialog, "bugs", {0});
        Accept(dialog);
    });
    host->ShowOptions(SCC_COMMAND_CHECKIN);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(host->Checkout(Paths({"a"})), SCC_OK);
        ASSERT_EQ(host->Checkin(Paths({"a"}), "Mended"), SCC_OK);
    }
    const ServerBug bug = server.Bug(7);
    EXPECT_TRUE(bug.resolved && bug.updates == 1);
    EXPECT_THAT(bug.comments, ElementsAre("Mended"));
    EXPECT_THAT(bug.files, ElementsAre("$/App/a", "2"));
}

}  // namespace
}  // namespace test
