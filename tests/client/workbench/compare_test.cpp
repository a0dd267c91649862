#include <sys/stat.h>

#include <csignal>

#include <QDirIterator>

#include "tests/client/dialogs/lists.h"
#include "tests/client/workbench/answers.h"
#include "tests/client/workbench/fixture/ide.h"
#include "tests/client/workbench/fixture/workbench.h"

namespace ryx {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

// Records what its arguments held while it ran.
constexpr char kSnapshot[] =
    R"(i=0; for a; do i=$((i+1)); rm -rf "$HOME/arg$i"; cp -R "$a" "$HOME/arg$i"; done; touch "$HOME/done")";

MATCHER_P(NamesFile, name, "") {
    return QFileInfo(arg).fileName() == name;
}

// Waits for the diff tool beside us to run on files of this sandbox, ends it, and returns its arguments.
QStringList EndDiffTool() {
    QStringList words;
    const auto endIfOurs = [&](const QString& process) {
        QFile file("/proc/" + process + "/cmdline");
        words = QString::fromUtf8(QByteArrayView(file.open(QFile::ReadOnly) ? file.readAll() : "")).split(QChar(0));
        return words.first() == BuiltInDiffTool() && !words.filter(QDir::tempPath()).isEmpty() && process.toInt() > 0 &&
               ::kill(process.toInt(), SIGKILL) == 0;
    };
    EXPECT_TRUE(WaitUntil([&] { return std::ranges::any_of(QDir("/proc").entryList(QDir::Dirs), endIfOurs); }));
    return words.mid(1, words.size() - 2);
}

// Starts on $/App with its files fetched.
class Compare : public WorkbenchTest {
protected:
    void SetUp() override {
        for (const char* path : {"$/App/a.txt", "$/App/b.txt", "$/App/Lib/c.txt"}) server.AddFile(path, "first");
        for (const Tool& tool : {kDiffProgram, kProjectDiffProgram, kMergeProgram})
            app.settings.Set(tool, tool_.Path());
        app.settings.Set(kRecurseProjects, true);
        Open("$/App");
        Run(Command::GetLatestVersion);
        server.ClearRequests();
    }

    // "name=contents" for each file that the program was given, in the order of its arguments.
    QStringList Seen() const {
        EXPECT_TRUE(WaitUntil([] { return QFile::remove(HomePath("done")); }));
        QStringList seen;
        QDirIterator files(HomePath(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString name = QDir::home().relativeFilePath(files.next());
            if (!name.startsWith("arg")) continue;
            seen << name.mid(3) + '=' + Contents(files.filePath());
            QFile::remove(files.filePath());
        }
        seen.sort();
        return seen;
    }

    static bool TemporariesGo() {
        return WaitUntil([] { return Entries(QDir::tempPath()).isEmpty(); });
    }

    void MakeConflict() {
        server.CheckIn("$/App/a.txt", "theirs");
        WriteFile(a_, "mine");
        Run(Command::RefreshFileList);
        SelectFiles({"a.txt"});
        ASSERT_EQ(Status("a.txt"), "Needs Merge");
    }

    // Asks the cache, through a second client, while the first has not been closed.
    template <typename Look>
    void InTheCache(Look look) {
        CMainFrame other(app);
        other.Start();
        ASSERT_TRUE(WaitUntil([&] { return other.GetSession().Tree().Root() && other.GetSession().IsSettled(); }));
        look(other.GetSession().Tree());
    }

    // a.txt, fetched at version 2 and edited, in a merge with version 3 whose program has saved once and waits, as a
    // user would, to save again.
    void OpenAMergeOfVersionThreeThatSavesTwice() {
        app.settings.Set(kPromptForModified, false);
        server.CheckIn("$/App/a.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n");
        Run(Command::RefreshFileList);
        SelectFiles({"a.txt"});
        Run(Command::GetLatestVersion);
        WriteFile(a_, "mine\r\n2\r\n3\r\n4\r\n5\r\n");
        server.CheckIn("$/App/a.txt", "1\r\n2\r\ntheirs\r\n4\r\n5\r\n");
        Run(Command::RefreshFileList);

        ASSERT_EQ(::mkfifo(QFile::encodeName(HomePath("go")).constData(), 0600), 0);
        app.settings.Set(kMergeProgram, merger_.Path());
        SelectFiles({"a.txt"});
        Trigger(Command::ShowMerge);
        ASSERT_TRUE(WaitUntil([] { return QFile::exists(HomePath("saved")); }));
        Settle();
    }

    // Lets the program save again and end, and answers Yes.
    void ConfirmTheMergeAfterItsSecondSave() {
        ExpectMessage("Have all conflicts been resolved?", QMessageBox::Yes);
        QFile go(HomePath("go"));
        ASSERT_TRUE(go.open(QFile::WriteOnly) && go.write("\n") == 1);
        go.close();
        Settle();
    }

    const FakeProgram tool_{"tool", kSnapshot};
    const QString a_ = Local("App/a.txt");
    const FakeProgram merger_{"twice", R"(printf 'mine\r\n2\r\ntheirs\r\n4\r\n5\r\n' > "$1"; touch "$HOME/saved"
read go < "$HOME/go"; printf 'mine, again\r\n2\r\ntheirs\r\n4\r\n5\r\n' > "$1")"};
};

TEST_F(Compare, PutsTheDatabaseLeftOfTheWorkingFileAndTheOlderVersionLeftOfTheNewer) {
    MakeConflict();
    Run(Command::ShowDifferences);
    EXPECT_THAT(Seen(), ElementsAre("1=theirs", "2=mine"));
    EXPECT_EQ(tool_.Arguments().last(), a_);

    Run(Command::ShowHistory);
    QDialog& history = OpenDialog("historyDlg");
    SelectInList(history, "entries", {"1", "2"});
    Click(history, "diff");
    EXPECT_THAT(Seen(), ElementsAre("1=first", "2=theirs"));
    SelectInList(history, "entries", {"1"});
    Click(history, "diff");
    EXPECT_THAT(Seen(), ElementsAre("1=first", "2=mine"));
    EXPECT_TRUE(TemporariesGo());
}

TEST_F(Compare, StartsOurOwnToolUnlessAnotherIsSet) {
    app.settings = Settings();
    MakeConflict();
    Run(Command::ShowDifferences);
    EXPECT_THAT(EndDiffTool(), ElementsAre(NamesFile("Version_2_a.txt"), a_));

    Run(Command::ShowMerge);
    ExpectMessage("Have all conflicts been resolved?", QMessageBox::No);
    EXPECT_THAT(EndDiffTool().mid(6), ElementsAre("/result:" + a_, NamesFile("Temp_Version_1_a.txt"),
                                                  NamesFile("Version_1_a.txt"), NamesFile("Version_2_a.txt")));
    Settle();
    EXPECT_TRUE(TemporariesGo());
}

TEST_F(Compare, StartsOnAnUnchangedProjectWithoutFetchingAnything) {
    ExpectAnswer("commandOptionsDlg");
    Run(Command::ShowDifferences);
    EXPECT_THAT(Seen(), ElementsAre("1/Lib/c.txt=first", "1/a.txt=first", "1/b.txt=first", "2/Lib/c.txt=first",
                                    "2/a.txt=first", "2/b.txt=first"));
    EXPECT_THAT(server.Requests(105), IsEmpty());
    EXPECT_TRUE(TemporariesGo());

    // The sub-project's folder would show as files that the database lacks.
    ExpectAnswer("commandOptionsDlg", {}, {"recursive"});
    Run(Command::ShowDifferences);
    EXPECT_THAT(Seen(), ElementsAre("1/a.txt=first", "1/b.txt=first", "2/a.txt=first", "2/b.txt=first"));
}

TEST_F(Compare, FetchesWhatDiffersInAProjectAndGoesOnPastARefusedFile) {
    server.AddFile("$/App/refused.txt", "x");
    server.AnswerNext({105, "refused.txt"}, {.code = 400});
    server.CheckIn("$/App/Lib/c.txt", "newer");
    WriteFile(a_, "mine");
    QFile::remove(Local("App/b.txt"));
    WriteFile(Local("App/own.txt"), "own");
    WriteFile(Local("App/out/own.o"), "own");

    ExpectAnswer("commandOptionsDlg");
    Run(Command::ShowDifferences);
    EXPECT_THAT(Seen(), ElementsAre("1/Lib/c.txt=newer", "1/a.txt=first", "1/b.txt=first", "2/Lib/c.txt=first",
                                    "2/a.txt=mine", "2/own.txt=own"));
    EXPECT_THAT(Entries(Local("App")), ElementsAre("Lib", "a.txt", "out", "own.txt"));
}

TEST_F(Compare, LeavesNothingBehindWhenRefusedStoppedOrWithoutAProgram) {
    MakeConflict();
    for (const Command command : {Command::ShowDifferences, Command::ShowMerge}) {
        server.AnswerNext(105, {.code = 401});
        Run(command);
        EXPECT_THAT(Entries(QDir::tempPath()), IsEmpty());
    }

    SelectProject("$/App/Lib");
    server.AnswerNext(102, {.code = 401});
    ExpectAnswer("commandOptionsDlg");
    Run(Command::ShowDifferences);

    SelectProject("$/App");
    server.Hold(1);
    ExpectAnswer("commandOptionsDlg");
    Trigger(Command::ShowDifferences);
    ASSERT_TRUE(WaitUntil([&] { return server.IsHolding(); }));
    Trigger(Command::Stop);
    server.Release();
    Settle();

    app.settings.Set(kProjectDiffProgram, "no-such-program");
    ExpectAnswer("commandOptionsDlg");
    ExpectMessage("Unable to execute diff program: no-such-program");
    Run(Command::ShowDifferences);

    EXPECT_THAT(Entries(QDir::tempPath()), IsEmpty());
    EXPECT_FALSE(tool_.WasStarted());
    EXPECT_EQ(Contents(a_), "mine");
}

TEST_F(Compare, RecordsAConfirmedMergeInTheCacheOnceTheProgramHasSavedIt) {
    MakeConflict();
    ExpectMessage("Have all conflicts been resolved?", QMessageBox::Yes);
    Run(Command::ShowMerge);
    EXPECT_THAT(Seen(), ElementsAre("1=mine", "2=first", "3=theirs"));
    EXPECT_EQ(Status("a.txt"), "Needs Merge");
    EXPECT_EQ(StatusLines().last(), "The merge program did not save " + a_ + ", so it still needs a merge");

    const FakeProgram merger("merger", R"(printf merged > "$1")");
    app.settings.Set(kMergeProgram, merger.Path());
    ExpectMessage("Have all conflicts been resolved?", QMessageBox::Yes);
    Run(Command::ShowMerge);
    EXPECT_EQ(Contents(a_), "merged");
    EXPECT_EQ(Status("a.txt"), "Renegade");
    EXPECT_TRUE(TemporariesGo());
    InTheCache([](const ProjectTree& tree) { EXPECT_EQ(tree.FindFile("$/App", "a.txt")->localVersion, 2); });
}

TEST_F(Compare, AGetLeavesAFileAloneWhileItsMergeProgramIsOpen) {
    OpenAMergeOfVersionThreeThatSavesTwice();
    server.CheckIn("$/App/a.txt", "1\r\n2\r\ntheirs\r\n4\r\nfour\r\n");
    // Nothing that the user could answer would change that, so nothing is asked.
    app.settings.Set(kPromptForModified, true);
    Run(Command::GetLatestVersion);
    app.settings.Set(kPromptForModified, false);
    EXPECT_EQ(Contents(a_), "mine\r\n2\r\ntheirs\r\n4\r\n5\r\n");
    EXPECT_THAT(StatusLines(), testing::Contains("Not replaced while its merge program is open: " + a_));

    ConfirmTheMergeAfterItsSecondSave();
    EXPECT_EQ(Contents(a_), "mine, again\r\n2\r\ntheirs\r\n4\r\n5\r\n");
    EXPECT_EQ(Cell("a.txt", FileColumn::LocalVersion), "3");
    EXPECT_EQ(Status("a.txt"), "Needs Merge");

    // So the next get brings what the merge lacks.
    Run(Command::GetLatestVersion);
    EXPECT_EQ(Contents(a_), "mine, again\r\n2\r\ntheirs\r\n4\r\nfour\r\n");
    EXPECT_EQ(Cell("a.txt", FileColumn::LocalVersion), "4");
}

// An IDE on the same cache and folder knows nothing of the open merge program: its get merges version 4 in and records
// it. The program's result then holds versions 2 and 3 only, and is recorded as made against 3 whatever the record
// says.
TEST_F(Compare, AConfirmedMergeRecordsTheVersionItWasMadeAgainstAfterAnIdesGet) {
    OpenAMergeOfVersionThreeThatSavesTwice();
    server.CheckIn("$/App/a.txt", "1\r\n2\r\ntheirs\r\n4\r\nfour\r\n");
    EXPECT_THAT(RunIde(server, "$/App", Local("App"), {"get", "a.txt"}), testing::EndsWith("result 0\n"));
    EXPECT_EQ(Contents(a_), "mine\r\n2\r\ntheirs\r\n4\r\nfour\r\n");

    ConfirmTheMergeAfterItsSecondSave();
    EXPECT_EQ(Contents(a_), "mine, again\r\n2\r\ntheirs\r\n4\r\n5\r\n");
    EXPECT_EQ(Cell("a.txt", FileColumn::LocalVersion), "3");
    EXPECT_THAT(StatusLines(), testing::Contains(a_ + " changed while its merge program was open; the merge counts as "
                                                      "made against version 3"));
    InTheCache([](const ProjectTree& tree) { EXPECT_EQ(tree.FindFile("$/App", "a.txt")->localVersion, 3); });
    Run(Command::RefreshFileList);
    EXPECT_EQ(Status("a.txt"), "Needs Merge");

    SelectFiles({"a.txt"});
    Run(Command::GetLatestVersion);
    EXPECT_EQ(Contents(a_), "mine, again\r\n2\r\ntheirs\r\n4\r\nfour\r\n");
    EXPECT_EQ(Cell("a.txt", FileColumn::LocalVersion), "4");
}

TEST_F(Compare, RecordsAResolvedStatusAndACloakInTheCache) {
    MakeConflict();
    ExpectDialog("resolveStatusDlg", [](QDialog& dialog) {
        Click(dialog, "doNotDisplay");
        dialog.reject();
    });
    Run(Command::ResolveStatus);
    EXPECT_EQ(Status("a.txt"), "Needs Merge");
    Run(Command::ResolveStatus);
    EXPECT_EQ(Status("a.txt"), "Renegade");
    InTheCache([](const ProjectTree& tree) { EXPECT_EQ(tree.FindFile("$/App", "a.txt")->localVersion, 2); });

    SelectProject("$/App/Lib");
    Run(Command::CloakProject);
    InTheCache([](const ProjectTree& tree) { EXPECT_TRUE(tree.FindProjectItem("$/App/Lib")->cloaked); });
}

TEST_F(Compare, ListsTheFilesThatAGetCouldNotMerge) {
    app.settings.Set(kPromptForModified, false);
    for (const QString name : {"a.txt", "b.txt"}) {
        server.CheckIn("$/App/" + name, "theirs");
        WriteFile(Local("App/" + name), "mine " + name.toUtf8());
    }
    ExpectMessage("2 files could not be automatically merged.  Would you like to see a list of those files?",
                  QMessageBox::Yes);
    Run(Command::GetLatestVersion);

    QDialog& results = OpenDialog("searchResultsDlg");
    SelectInList(results, "results", {"$/App/b.txt"});
    ExpectMessage("Have all conflicts been resolved?", QMessageBox::No);
    Click(results, "showMerge");
    Settle();
    EXPECT_THAT(Seen(), ElementsAre("1=mine b.txt", "2=first", "3=theirs"));
    EXPECT_EQ(Status("b.txt"), "Needs Merge");
}

}  // namespace
}  // namespace ryx
