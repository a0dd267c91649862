#include <gmock/gmock.h>
#include <sys/stat.h>

#include <QDir>

#include "tests/client/core/test_client.h"

namespace ryx {
namespace {

using namespace test;
using enum ModifiedFileChoice;
using testing::ElementsAre;
using testing::IsEmpty;

const QByteArray kBase = "1\r\n2\r\n3\r\n";
const QByteArray kMine = "mine\r\n2\r\n3\r\n";
const QByteArray kTheirs = "1\r\n2\r\ntheirs\r\n";

// Starts with version 1 of $/a.txt in the working folder.
struct WorkingFiles : testing::Test, TestClient {
    WorkingFiles() {
        server.AddFile("$/a.txt", kBase);
        LogIn();
        Get();
    }

    void Get(std::optional<ModifiedFileChoice> choice = {}) {
        Send(requests::GetFile("$/", "a.txt"), {.choice = choice});
    }

    void BeginCheckIn(const requests::CheckInOptions& options = {}) {
        const requests::Upload upload = ReadUpload(app, path).value();
        session.Send(requests::CheckIn("$/", "a.txt", upload, options), {.sent = Fingerprint::Of(upload.contents)});
    }

    void CheckOutAndEdit() {
        Send(requests::CheckOutFile("$/", "a.txt"));
        WriteFile(path, kMine);
    }

    CFileRecord& Record() { return *session.Tree().FindFile("$/", "a.txt"); }
    QString Status() { return Record().GetStatusText("$/", platform::StatFile(path), "ann"); }
    bool IsReadOnly() const { return platform::StatFile(path)->readOnly; }

    // Fetches both inputs and starts the merge program, as Show Merge does.
    void ShowMerge() {
        const auto job = MergeJob::Create(session.Files(), session.Locate("$/", "a.txt"), Record().localVersion);
        for (const auto input : {requests::MergeInput::VisualBaseline, requests::MergeInput::VisualLatest}) {
            session.Send(job->Request(input), {.onFile = [this, job, input](const FileReply& file) {
                             session.Programs().LaunchMerge(job, input, file);
                         }});
        }
    }

    const QString path = Local("a.txt");
};

TEST_F(WorkingFiles, TheRoundOfGetCheckOutEditAndCheckIn) {
    EXPECT_EQ(Contents(path), kBase);
    EXPECT_TRUE(IsReadOnly());
    EXPECT_EQ(Status(), "");

    server.CheckIn("$/a.txt", kTheirs);
    Send(requests::CheckOutFile("$/", "a.txt"));
    EXPECT_EQ(Contents(path), kTheirs);
    EXPECT_FALSE(IsReadOnly());
    WriteFile(path, kMine);
    EXPECT_EQ(Status(), "Edited");

    BeginCheckIn();
    Settle();
    EXPECT_EQ(server.Contents("$/a.txt"), kMine);
    EXPECT_EQ(Record().localVersion, 3);
    EXPECT_EQ(Status(), "");
    EXPECT_TRUE(IsReadOnly());
    EXPECT_THAT(user.lines, testing::Contains("Checking in file: $/a.txt"));
}

TEST_F(WorkingFiles, AKeptOrMergedCopyStaysProtected) {
    WriteFile(path, kMine);
    server.CheckIn("$/a.txt", kTheirs);
    const auto edited = platform::StatFile(path);
    Get(MergeLater);
    Get();  // Asks, and is cancelled.
    EXPECT_THAT(user.messages, ElementsAre(path + " may have been modified."));
    EXPECT_EQ(platform::StatFile(path), edited);
    EXPECT_EQ(Status(), "Needs Merge");

    Get(AutomaticMerge);
    EXPECT_EQ(Contents(path), "mine\r\n2\r\ntheirs\r\n");
    EXPECT_EQ(Status(), "Renegade");
    EXPECT_THAT(Entries(QDir::tempPath()), IsEmpty());

    Get(Overwrite);
    EXPECT_EQ(Contents(path), kTheirs);
    EXPECT_EQ(Status(), "");
}

TEST_F(WorkingFiles, WhatCannotBeMergedIsLeftAloneAndListed) {
    WriteFile(path, kMine);
    server.CheckIn("$/a.txt", "conflict\r\n2\r\n3\r\n");
    server.AddFile("$/unknown.txt", "theirs");
    WriteFile(Local("unknown.txt"), "mine");
    std::vector<FoundFile> listed;
    QObject::connect(&session, &Session::unmergedFilesRequested, [&](const auto& files) { listed = files; });

    user.modifiedAnswers = {{AutomaticMerge, true}};
    Send(requests::GetProject("$/", {}));
    EXPECT_EQ(Contents(path), kMine);
    EXPECT_EQ(Contents(Local("unknown.txt")), "mine");
    EXPECT_THAT(listed, ElementsAre(FoundFile{"$/unknown.txt"}, FoundFile{"$/a.txt"}));
    EXPECT_THAT(Entries(QDir::tempPath()), IsEmpty());
}

TEST_F(WorkingFiles, AChoiceForOneFileHoldsForThatFileAlone) {
    WriteFile(path, kMine);
    const auto policy = std::make_shared<ModifiedFilePolicy>(app.settings);
    policy->choice = Overwrite;
    Send(requests::GetFile("$/", "a.txt", {.modifiedFile = Overwrite}), {.policy = policy});
    EXPECT_TRUE(policy->cancelled);

    policy->cancelled = false;
    policy->applyToAll = true;
    Send(requests::GetFile("$/", "a.txt"), {.policy = policy, .choice = MergeLater});
    EXPECT_EQ(Contents(path), kMine);
}

TEST_F(WorkingFiles, AnIgnoredEditIsSkippedOnlyWhenItsVersionIsKnown) {
    app.settings.Set(kIgnoreEditedFiles, true);
    CheckOutAndEdit();
    const WorkingFile file = session.Locate("$/", "a.txt");
    ModifiedFilePolicy policy(app.settings);
    EXPECT_EQ(AskModifiedFileAction(session.Files(), file, policy, "a.txt").action, FetchDecision::Action::NotNeeded);
    EXPECT_THAT(user.messages, IsEmpty());

    // A copy of unknown version is fetched, so that receiving can tell whether it is the version sent before it asks.
    Record().localVersion = -1;
    const FetchDecision unknown = AskModifiedFileAction(session.Files(), file, policy, "a.txt");
    EXPECT_EQ(unknown.action, FetchDecision::Action::Fetch);
    EXPECT_EQ(unknown.choice, std::nullopt);
    EXPECT_THAT(user.messages, IsEmpty());
    Get();
    EXPECT_THAT(user.messages, ElementsAre(path + " may have been modified."));
    EXPECT_EQ(Contents(path), kMine);
}

// Whoever put a copy there, bytes that are the version sent make it that version.
TEST_F(WorkingFiles, ACopyOfUnknownVersionThatHoldsTheVersionSentIsThatVersion) {
    server.CheckIn("$/a.txt", kTheirs);
    const struct {
        const char* road;
        std::function<void()> make;
    } roads[] = {
        {"a record that has lost its version", [&] { Record().ForgetLocalVersion(); }},
        {"no record at all", [&] { session.Tree().FindProjectItem("$/")->RemoveFile("a.txt"); }},
    };
    for (const auto& [road, make] : roads) {
        SCOPED_TRACE(road);
        ::chmod(qPrintable(path), 0600);
        WriteFile(path, kTheirs);
        make();
        user.modifiedAnswers = {};
        Get();
        EXPECT_THAT(user.messages, IsEmpty());
        EXPECT_THAT(user.failures, IsEmpty());
        EXPECT_EQ(Contents(path), kTheirs);
        EXPECT_EQ(Record().localVersion, 2);
        EXPECT_EQ(Status(), "");
        EXPECT_TRUE(IsReadOnly());
    }
    // One that differs is still asked about, and kept.
    WriteFile(path, kMine);
    Record().ForgetLocalVersion();
    Get();
    EXPECT_THAT(user.messages, ElementsAre(path + " may have been modified."));
    EXPECT_EQ(Contents(path), kMine);
}

TEST_F(WorkingFiles, AFileThatCannotBeWrittenStaysAsItWas) {
    server.CheckIn("$/a.txt", QByteArray(5000, 'x'));
    {
        const FullDisk fullDisk(4000);
        Get();
    }
    ::chmod(qPrintable(Local("")), 0500);
    {
        const Unprivileged unprivileged;
        Get();
    }
    ::chmod(qPrintable(Local("")), 0700);
    EXPECT_EQ(user.failures, QStringList(2, "Unable to open file:" + path));
    EXPECT_EQ(Contents(path), kBase);
    EXPECT_EQ(Status(), "Old");

    // Nor can the latest version be kept for a merge.
    WriteFile(path, kMine);
    {
        const FullDisk fullDisk(4000);
        Get(AutomaticMerge);
    }
    EXPECT_EQ(user.failures.filter("Unable to open file: " + QDir::tempPath()).size(), 1);
    EXPECT_EQ(Contents(path), kMine);

    // Nor can a folder be made for it.
    const QString temp = qEnvironmentVariable("TMPDIR");
    qputenv("TMPDIR", WriteFile(HomePath("blocked"), "").toUtf8());
    Get(AutomaticMerge);
    qputenv("TMPDIR", temp.toUtf8());
    EXPECT_THAT(
        user.failures.last().toStdString(),
        testing::MatchesRegex("Unable to create directory: " + HomePath("blocked/").toStdString() + "[0-9]{9}"));
    EXPECT_EQ(Contents(path), kMine);
}

TEST_F(WorkingFiles, AMergeWhoseBaselineCannotBeAskedForIsListed) {
    WriteFile(path, kMine);
    server.CheckIn("$/a.txt", kTheirs);
    user.modifiedAnswers = {{AutomaticMerge, false}};
    user.duringDialog = [this] { session.StopOperation(); };
    Get();
    EXPECT_EQ(Contents(path), kMine);
    EXPECT_EQ(user.messages.last(), "$/a.txt could not be automatically merged.");
}

TEST_F(WorkingFiles, AFileListChangesOnlyWhatItTells) {
    server.AddFile("$/b.txt", "b");
    Send(requests::GetFile("$/", "b.txt"));
    Send(requests::Pin("$/", "a.txt", 1));
    session.RequestFileList("$/");
    Settle();
    ASSERT_EQ(Record().pinVersion, 1);

    // Without pins, and broken off inside the entry for b.txt.
    server.AnswerNext(102, {.code = 202, .body = "a.txt\r\n1\r\n\r\n\r\n\r\n1\r\nb.t"});
    session.RequestFileList("$/");
    Settle();
    EXPECT_EQ(Record().pinVersion, 1);
    EXPECT_EQ(session.Tree().FindFile("$/", "b.txt")->localVersion, 1);
    EXPECT_THAT(user.failures, ElementsAre("Incomplete file list: $/"));
}

TEST_F(WorkingFiles, NamesFromTheServerCannotLeaveTheWorkingFolder) {
    const std::pair<QString, QString> cases[] = {
        {"File", "../evil"}, {"File", ".."}, {"Project", "$/.."}, {"Project", "/etc"}};
    for (const auto& header : cases) {
        server.AnswerNext(105, {.code = 203, .headers = {header}, .body = "evil"});
        Get(Overwrite);
    }
    server.AnswerNext(102, {.code = 202, .body = "../evil\r\n1\r\n\r\n\r\n\r\n1\r\n"});
    session.RequestFileList("$/");
    Settle();
    EXPECT_EQ(user.failures.filter("illegal name").size(), 5);
    EXPECT_THAT(session.Tree().Root()->FileNames(), IsEmpty());
    EXPECT_THAT(Entries(HomePath()), ElementsAre("work"));
    EXPECT_EQ(Contents(path), kBase);
}

// A version is a whole number of at least 1. Any other would be recorded as one that no later version could replace.
TEST_F(WorkingFiles, AReplyWhoseVersionIsNoVersionIsRefusedWhole) {
    for (const char* version : {"-5", "0", "+2", "2x", "1.5", "../1", "99999999999"}) {
        SCOPED_TRACE(version);
        user.failures.clear();
        server.AnswerNext(105, {.code = 203, .headers = {{"Version", version}}, .body = "evil"});
        Get(Overwrite);
        EXPECT_THAT(user.failures, ElementsAre(QString("Refused a malformed reply from the server: version \"%1\" of "
                                                       "$/a.txt")
                                                   .arg(version)));
        EXPECT_EQ(Contents(path), kBase);
        EXPECT_EQ(Record().localVersion, 1);
        EXPECT_EQ(Record().remoteVersion, 1);
    }
    server.CheckIn("$/a.txt", kTheirs);
    Get();
    EXPECT_EQ(Contents(path), kTheirs);
    EXPECT_EQ(Status(), "");
}

TEST_F(WorkingFiles, AReplyAboutAnotherFileThanWasAskedForTouchesNoFile) {
    server.AddFile("$/b.txt", kBase);
    Send(requests::GetFile("$/", "b.txt"));
    WriteFile(path, kMine);
    WriteFile(Local("b.txt"), kMine);
    server.CheckIn("$/a.txt", kTheirs);

    server.AnswerNext({105, "a.txt"}, {.code = 203, .headers = {{"File", "B.TXT"}, {"Version", "2"}}, .body = "b"});
    Get(Overwrite);
    // The baseline of a merge that names another file would be merged as this one's.
    server.AnswerNext({105, "a.txt"}, {.code = 203, .headers = {{"Version", "2"}}, .body = kTheirs});
    server.AnswerNext({105, "a.txt"}, {.code = 203, .headers = {{"File", "b.txt"}, {"Version", "1"}}, .body = kMine});
    Get(AutomaticMerge);
    EXPECT_EQ(Contents(path), kMine);
    EXPECT_EQ(Contents(Local("b.txt")), kMine);
    EXPECT_EQ(Status(), "Needs Merge");
    EXPECT_THAT(user.failures.filter("illegal name"), ElementsAre("Refused an illegal name from the server: $/B.TXT",
                                                                  "Refused an illegal name from the server: $/b.txt"));

    // Each file of a project has a reply of its own.
    Send(requests::GetProject("$/", {}), {.choice = Overwrite});
    EXPECT_EQ(Contents(path), kTheirs);
    EXPECT_EQ(Contents(Local("b.txt")), kBase);
}

TEST_F(WorkingFiles, ChecksumsAdoptOnlyACopyThatMatches) {
    server.AddFile("$/same.txt", "same");
    server.AddFile("$/other.txt", "theirs");
    server.AddFile("$/empty.txt", "");
    WriteFile(Local("same.txt"), "same");
    WriteFile(Local("other.txt"), "mine");
    app.settings.Set(kUseChecksums, true);
    for (int refresh = 0; refresh < 2; ++refresh) {
        session.RequestFileList("$/");
        Settle();
    }
    EXPECT_THAT(session.Tree().CollectFilesByStatus("$/", false, "", ""),
                ElementsAre(FoundFile{"$/a.txt"}, FoundFile{"$/same.txt"}));
    EXPECT_EQ(session.Tree().FindFile("$/", "empty.txt")->localVersion, kNoVersion);
}

TEST_F(WorkingFiles, TheFileTimeFollowsTheSetting) {
    const QDateTime checkedIn({2004, 3, 7}, {14, 5});
    server.SetTime(checkedIn);
    server.CheckIn("$/a.txt", kTheirs);
    app.settings.Set(kSetTimeLocalFiles, word::kTimeCheckIn);
    Get();
    EXPECT_EQ(QFileInfo(path).lastModified(), checkedIn);
    EXPECT_EQ(Status(), "");
}

TEST_F(WorkingFiles, AnEditDuringTheCheckInSurvivesIt) {
    CheckOutAndEdit();
    BeginCheckIn({.removeLocalCopy = true});
    WriteFile(path, "later");
    Settle();
    EXPECT_EQ(Contents(path), "later");
    EXPECT_EQ(Status(), "Renegade");

    server.AnswerNext(110, {.code = 301, .headers = {{"Version", "4"}}, .body = "merged by the server"});
    BeginCheckIn();
    WriteFile(path, "later still");
    Settle();
    EXPECT_EQ(Contents(path), "later still");
    EXPECT_EQ(Status(), "Needs Merge");
}

TEST_F(WorkingFiles, ARefusedCheckInIsSentAgainOnceAndOnlyOnTheLatestVersion) {
    CheckOutAndEdit();
    for (int refusal = 0; refusal < 2; ++refusal) server.AnswerNext(110, {.code = 419, .headers = {{"Version", "1"}}});
    BeginCheckIn({.comment = "why", .keepCheckedOut = true});
    Settle();
    ASSERT_EQ(server.Requests(110).size(), 2U);
    const WireMessage again = server.LastRequest(110);
    EXPECT_EQ(std::make_tuple(again.body, again.Header("Log"), again.Header("Keep-Checked-Out")),
              std::make_tuple(kMine, "why", "yes"));

    server.CheckIn("$/a.txt", kTheirs);
    BeginCheckIn();
    Settle();
    EXPECT_EQ(server.Contents("$/a.txt"), kTheirs);
    EXPECT_EQ(user.messages.filter("Check In failed for file: $/a.txt.").size(), 2);
    EXPECT_EQ(Status(), "Needs Merge");
}

TEST_F(WorkingFiles, AddingAFileFromElsewhereDoesNotBlessItsNamesake) {
    WriteFile(Local("b.txt"), "mine");
    Send(requests::AddFile("$/", "b.txt", {"added"}, "", false, Program::Client), {.sent = Fingerprint::Of("added")});
    EXPECT_TRUE(session.Files().IsModified(session.Locate("$/", "b.txt")));
}

TEST_F(WorkingFiles, APinAsksBeforeItLosesEdits) {
    server.CheckIn("$/a.txt", kTheirs);
    Get();
    WriteFile(path, kMine);
    user.saysYes = false;
    Send(requests::Pin("$/", "a.txt", 1));
    EXPECT_EQ(Contents(path), kMine);

    user.saysYes = true;
    Send(requests::Pin("$/", "a.txt", 1));
    EXPECT_EQ(Contents(path), kBase);
    Send(requests::Unpin("$/", "a.txt"));
    EXPECT_EQ(Contents(path), kTheirs);
    EXPECT_EQ(user.messages, QStringList(2, path + " may have been modified, lose changes?"));
}

TEST_F(WorkingFiles, AConfirmedMergeRecordsTheVersionThatWasMerged) {
    const FakeProgram tool("kvdm", R"(printf merged > "${7#/result:}")");
    app.settings.Set(kMergeProgram, tool.Path());
    CheckOutAndEdit();
    server.CheckIn("$/a.txt", kTheirs);
    user.duringDialog = [this] { Record().remoteVersion = 3; };
    ShowMerge();

    const QStringList arguments = tool.Arguments();
    const QString folder = QFileInfo(arguments.last()).path();
    EXPECT_THAT(arguments,
                ElementsAre("/ro1", "/ro3", "/merge", "/title1:Your working version", "/title2:Merge Result",
                            "/title3:Latest version in VSS", "/result:" + path, folder + "/Temp_Version_1_a.txt",
                            folder + "/Version_1_a.txt", folder + "/Version_2_a.txt"));
    EXPECT_TRUE(WaitUntil([&] { return !platform::IsFolder(folder); }));
    EXPECT_EQ(Record().localVersion, 2);
    EXPECT_EQ(Status(), "Needs Merge");
}

TEST_F(WorkingFiles, AnAbandonedMergeKeepsTheUsersLines) {
    const FakeProgram tool("other-merge", "cp \"$3\" \"$1\"");
    app.settings.Set(kMergeProgram, "other-merge");
    CheckOutAndEdit();
    server.CheckIn("$/a.txt", kTheirs);
    user.saysYes = false;
    ShowMerge();

    ASSERT_TRUE(WaitUntil([&] { return !user.failures.isEmpty(); }));
    EXPECT_EQ(Contents(path), kTheirs);
    EXPECT_EQ(Contents(user.failures[0].section(' ', -1)), kMine);
    EXPECT_EQ(Record().localVersion, 1);
}

TEST_F(WorkingFiles, ADiffTakesOnlyItsOwnFileAndCleansUp) {
    const FakeProgram tool("differ", "cp \"$1\" \"$HOME/left\"");
    app.settings.Set(kDiffProgram, tool.Path());
    server.CheckIn("$/a.txt", kTheirs);
    session.Send(requests::GetFile("$/", "a.txt"));
    Send(requests::GetFile("$/", "a.txt", {.version = 1}),
         {.onFile = [this, job = DiffJob::Create(path)](const FileReply& file) {
             session.Programs().LaunchFileDiff(job, DiffJob::kLeft, file);
         }});
    EXPECT_TRUE(WaitUntil([] { return Entries(QDir::tempPath()).isEmpty(); }));
    EXPECT_EQ(Contents(HomePath("left")), kBase);
    EXPECT_EQ(Contents(tool.Arguments().value(1)), kTheirs);
}

TEST_F(WorkingFiles, AFileThatTheDesktopCannotOpenGoesToItsTextEditor) {
    const FakeProgram opener("xdg-open", "exit 3");
    const FakeProgram query("xdg-mime", "echo pad.desktop");
    const FakeProgram editor("pad");
    WriteFile(qEnvironmentVariable("XDG_DATA_HOME") + "/applications/pad.desktop", "Exec=pad %f\n");
    session.Programs().ViewFetchedFile(platform::TempFolder::Create(), {.name = "a.txt", .contents = "old"}, "");
    const QString copy = editor.Arguments().value(0);
    EXPECT_EQ(Contents(copy), "old");
    session.Programs().DeleteViewerTempFiles();
    EXPECT_EQ(Contents(copy), "<missing>");
}

}  // namespace
}  // namespace ryx
