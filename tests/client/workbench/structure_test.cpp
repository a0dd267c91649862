#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTabWidget>

#include "tests/client/dialogs/lists.h"
#include "tests/client/workbench/answers.h"
#include "tests/client/workbench/fixture/workbench.h"

namespace ryx {
namespace {

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Structure : public WorkbenchTest {
protected:
    void SetUp() override {
        for (const char* path : {"$/App/a.txt", "$/App/b.txt", "$/App/Lib/c.txt", "$/Web/index.html"}) {
            server.AddFile(path, path);
        }
        server.SetDeployDirectory("$/Web", "/srv/www");
        Open("$/App");
    }

    bool InTree(const QString& path) const { return Session().Tree().FindProjectItem(path); }

    static void ExpectMoveTo(const QString& target) {
        ExpectDialog("moveDlg", [=](QDialog& dialog) {
            Child<ProjectTreeView>(dialog, "projectTree").SelectProject(target);
            Accept(dialog);
        });
    }

    QDialog& OpenShareOn(const QString& source) {
        Run(Command::Share);
        QDialog& dialog = OpenDialog("shareDlg");
        Child<ProjectTreeView>(dialog, "projectTree").SelectProject(source);
        QCoreApplication::processEvents();
        Settle();
        return dialog;
    }
};

TEST_F(Structure, CreatesAProjectUnlessItsNameIsIllegalOrTaken) {
    ExpectDialog("createProjectDlg", [](QDialog& dialog) {
        for (const char* name : {"a/b", "a\\b", "..", "Lib"}) {
            Type(dialog, "name", name);
            Accept(dialog);
        }
    });
    for (int i = 0; i < 3; ++i) ExpectMessage("Illegal project name");
    ExpectMessage("Lib - already exists");
    Run(Command::CreateProject);
    EXPECT_THAT(server.Requests(), IsEmpty());

    ExpectAnswer("createProjectDlg", {{"name", "New"}, {"comment", "one\ntwo"}});
    Run(Command::CreateProject);
    EXPECT_EQ(server.LastRequest(103).Header("Log"), "one\rtwo");
    EXPECT_TRUE(server.Exists("$/App/New") && InTree("$/App/New"));
}

TEST_F(Structure, AddsChosenFilesCheckedOutAndSkipsAnUnreadableOne) {
    WriteFile(Local("App/new.txt"), "fresh");
    const QString gone = WriteFile(Local("App/gone.txt"), "");
    ExpectDialog("addFilesDlg", [&](QDialog& dialog) {
        SelectInList(dialog, "offeredFiles", {"gone.txt", "new.txt"});
        Click(dialog, "add");
        Click(dialog, "checkOut");
        QFile::remove(gone);
        Accept(dialog);
    });
    ExpectAnswer("commentDlg", {{"comment", "why"}});
    Run(Command::AddFiles);

    EXPECT_EQ(server.Contents("$/App/new.txt"), "fresh");
    EXPECT_EQ(server.Comment("$/App/new.txt"), "why");
    EXPECT_THAT(server.Holders("$/App/new.txt"), ElementsAre("ann"));
    EXPECT_THAT(Rows(), ElementsAre("a.txt", "b.txt", "new.txt"));
    EXPECT_EQ(Status("new.txt"), "");
    EXPECT_THAT(StatusLines(), Contains("Unable to open file:" + gone));
}

TEST_F(Structure, AddsWhatIsDroppedOnAnotherProjectAskingOnceAndFollowingNoLink) {
    QList<QUrl> urls;
    for (const char* name : {"x.txt", "y.txt", "Pics/p.png", "Pics/Deep/q.png"}) WriteFile(HomePath(name), name);
    QFile::link(HomePath("Pics"), HomePath("Pics/Loop"));
    for (const char* name : {"x.txt", "Pics", "y.txt"}) urls << QUrl::fromLocalFile(HomePath(name));
    QMimeData data;
    data.setUrls(urls);

    auto& tree = Frame().GetPanes().ProjectView();
    const QPoint web = tree.visualRect(tree.currentIndex().siblingAtRow(1)).center();
    QDragEnterEvent enter(web, Qt::CopyAction, &data, Qt::LeftButton, {});
    QDropEvent drop(web, Qt::CopyAction, &data, Qt::LeftButton, {});
    ExpectAnswer("commentDlg", {{"comment", "dropped"}});
    ExpectAnswer("addFolderDlg", {}, {"recursive"});
    QCoreApplication::sendEvent(tree.viewport(), &enter);
    QCoreApplication::sendEvent(tree.viewport(), &drop);
    Settle();

    EXPECT_THAT(server.Files("$/Web"), ElementsAre("index.html", "x.txt", "y.txt"));
    EXPECT_THAT(server.Projects("$/Web/Pics"), ElementsAre("Deep"));
    EXPECT_EQ(server.Contents("$/Web/Pics/Deep/q.png"), "Pics/Deep/q.png");
    EXPECT_EQ(server.Comment("$/Web/Pics/p.png"), "dropped");
    EXPECT_EQ(Frame().CurrentSelection().project, "$/Web");
}

TEST_F(Structure, DeletesOnlyAfterYesAndRecoversOrPurgesFromTheProperties) {
    SelectFiles({"a.txt", "b.txt"});
    ExpectAnswer("deleteDlg", {}, {"destroy"});
    ExpectMessage("Destroy cannot be undone; information will be lost permanently!\nContinue Anyway?", QMessageBox::No);
    Run(Command::Delete);
    EXPECT_THAT(server.Requests(), IsEmpty());

    ExpectAnswer("deleteDlg");
    ExpectMessage("Delete all specified items?", QMessageBox::Yes);
    Run(Command::Delete);
    EXPECT_THAT(Rows(), IsEmpty());
    SelectProject("$/App/Lib");
    ExpectAnswer("deleteDlg");
    ExpectMessage("Delete all specified items?", QMessageBox::Yes);
    Run(Command::Delete);
    EXPECT_FALSE(InTree("$/App/Lib"));

    SelectProject("$/App");
    Run(Command::Properties);
    QDialog& sheet = OpenDialog("propertiesDlg");
    Child<QTabWidget>(sheet, "pages").setCurrentIndex(1);
    const auto press = [&](const QString& button, const QString& item) {
        SelectInList(sheet, "deletedItems", {item});
        Click(sheet, button);
        Settle();
    };
    server.AnswerNext(127, {.code = 421});
    press("recover", "$Lib");
    EXPECT_EQ(ListTexts(sheet, "deletedItems").size(), 3);
    press("recover", "$Lib");
    press("recover", "a.txt");
    ExpectMessage("Purge cannot be undone; information will be lost permanently!\nContinue Anyway?", QMessageBox::Yes);
    press("purge", "b.txt");

    EXPECT_TRUE(InTree("$/App/Lib"));
    EXPECT_THAT(Rows(), ElementsAre("a.txt"));
    EXPECT_FALSE(server.IsDeleted("$/App/b.txt"));
    EXPECT_EQ(UsableButtons(sheet), "close");
}

TEST_F(Structure, RenamesLabelsAndMovesFilesAndProjects) {
    SelectFiles({"a.txt"});
    ExpectAnswer("renameDlg", {{"name", "z.txt"}});
    Run(Command::Rename);
    EXPECT_THAT(Rows(), ElementsAre("b.txt", "z.txt"));

    SelectFiles({"b.txt", "z.txt"});
    ExpectAnswer("labelDlg", {{"label", QString(40, 'v')}});
    Run(Command::Label);
    ExpectMoveTo("$/Web");
    Run(Command::Move);
    EXPECT_THAT(Rows(), IsEmpty());
    for (const char* path : {"$/Web/b.txt", "$/Web/z.txt"})
        EXPECT_THAT(server.Labels(path), ElementsAre(QString(31, 'v')));

    // With the list active and nothing selected, the project is not what is meant.
    Run(Command::Move);

    SelectProject("$/App/Lib");
    ExpectAnswer("renameDlg", {{"name", "Core"}});
    Run(Command::Rename);
    SelectProject("$/App/Core");
    ExpectMoveTo("$/Web");
    Run(Command::Move);
    EXPECT_TRUE(server.Exists("$/Web/Core/c.txt") && InTree("$/Web/Core"));
    EXPECT_FALSE(InTree("$/App/Core"));
}

// A project moved into itself, or below itself, would leave the tree.
TEST_F(Structure, TheMoveDialogOffersNeitherTheProjectNorAnythingBelowIt) {
    SelectProject("$/");
    ExpectDialog("moveDlg", [](QDialog& dialog) {
        EXPECT_EQ(UsableButtons(dialog), "cancel");
        dialog.reject();
    });
    Run(Command::Move);

    SelectProject("$/App");
    ExpectDialog("moveDlg", [](QDialog& dialog) {
        auto& projects = Child<ProjectTreeView>(dialog, "projectTree");
        QStringList offered;
        const std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int row = 0; row < projects.model()->rowCount(parent); ++row) {
                if (projects.isRowHidden(row, parent)) continue;
                const QModelIndex index = projects.model()->index(row, 0, parent);
                offered << ProjectTreeModel::PathOf(index);
                walk(index);
            }
        };
        walk({});
        EXPECT_THAT(offered, ElementsAre("$/", "$/Web"));
        for (const char* path : {"$/App", "$/App/Lib"}) {
            projects.SelectProject(path);
            EXPECT_EQ(projects.GetCurrentProjectPath(), "$/");
        }
        projects.SelectProject("$/Web");
        Accept(dialog);
    });
    Run(Command::Move);
    EXPECT_TRUE(server.Exists("$/Web/App/Lib/c.txt") && InTree("$/Web/App/Lib"));
}

// The server matches names ignoring case, and the tree would merge the two records.
TEST_F(Structure, ARenameOrMoveOntoANameThatIsTakenIsRefusedBeforeItIsSent) {
    server.AddProject("$/Web/lib");
    SelectProject("$/");
    Run(Command::RefreshProjectTree);
    server.ClearRequests();

    SelectProject("$/Web");
    ExpectAnswer("renameDlg", {{"name", "APP"}});
    ExpectMessage("$/App - already exists");
    Run(Command::Rename);
    SelectProject("$/App/Lib");
    ExpectMoveTo("$/Web");
    ExpectMessage("$/Web/lib - already exists");
    Run(Command::Move);
    EXPECT_THAT(server.Requests(114), IsEmpty());
    EXPECT_THAT(server.Requests(129), IsEmpty());

    // A name that differs in case alone is the project's own.
    ExpectAnswer("renameDlg", {{"name", "LIB"}});
    Run(Command::Rename);
    EXPECT_TRUE(server.Exists("$/App/LIB/c.txt"));
    EXPECT_EQ(Frame().CurrentSelection().project, "$/App/LIB");
}

TEST_F(Structure, SharesFilesAndStaysBusyUntilTheLastIsAnswered) {
    SelectProject("$/App/Lib");
    QDialog& dialog = OpenShareOn("$/App");
    SelectInList(dialog, "offeredFiles", {"a.txt", "b.txt"});
    Click(dialog, "add");
    server.Hold(1);
    Accept(dialog);
    ASSERT_TRUE(WaitUntil([&] { return Rows().contains("a.txt"); }));
    EXPECT_TRUE(Session().IsBusy());
    server.Release();
    Settle();
    EXPECT_THAT(server.Links("$/App/b.txt"), testing::UnorderedElementsAre("$/App", "$/App/Lib"));

    SelectFiles({"a.txt", "c.txt"});
    ExpectAnswer("commentDlg");
    Run(Command::Branch);
    EXPECT_EQ(server.Requests(121).size(), 1);
    EXPECT_THAT(server.Links("$/App/a.txt"), ElementsAre("$/App"));
}

TEST_F(Structure, SharesAWholeProjectAndBranchesItRecursivelyEvenWithoutShareIcons) {
    app.settings.Set(kShowShareIcon, false);
    server.AddProject("$/App/Empty");
    SelectProject("$/Web");
    QDialog& dialog = OpenShareOn("$/App");
    Click(dialog, "recursive");
    ExpectAnswer("createProjectDlg", {{"name", "Copy"}});
    Accept(dialog);
    Settle();
    EXPECT_TRUE(InTree("$/Web/Copy/Lib") && InTree("$/Web/Copy/Empty"));
    EXPECT_EQ(server.Links("$/App/Lib/c.txt").size(), 2);

    SelectProject("$/Web/Copy");
    ExpectAnswer("commentDlg", {}, {"recursive"});
    Run(Command::Branch);
    for (const char* path : {"$/App/a.txt", "$/App/Lib/c.txt"}) EXPECT_EQ(server.Links(path).size(), 1) << path;
}

TEST_F(Structure, ASharedFileOrProjectWritesOnlyWhatWasShared) {
    const auto sent = [](const QString& project, const QString& name) {
        return WireMessage{
            .code = 203, .headers = {{"Project", project}, {"File", name}, {"Version", "1"}}, .body = "server"};
    };
    SelectProject("$/App/Lib");
    QDialog& files = OpenShareOn("$/App");
    SelectInList(files, "offeredFiles", {"a.txt"});
    Click(files, "add");
    server.AnswerNext({116, "a.txt"}, sent("$/App", "b.txt"));
    Accept(files);
    Settle();
    EXPECT_FALSE(QFile::exists(Local("App/b.txt")));
    EXPECT_THAT(Rows(), ElementsAre("c.txt"));

    SelectProject("$/Web");
    QDialog& project = OpenShareOn("$/App");
    ExpectAnswer("createProjectDlg", {{"name", "Copy"}});
    server.AnswerNextWithStream(125, {sent("$/Web/Copy", "a.txt"), sent("$/App", "b.txt"), {.code = 300}});
    Accept(project);
    Settle();
    EXPECT_EQ(Contents(Local("Web/Copy/a.txt")), "server");
    EXPECT_FALSE(QFile::exists(Local("App/b.txt")));
    EXPECT_EQ(std::ranges::count(StatusLines(), "Refused an illegal name from the server: $/App/b.txt"), 2);
}

// The share makes $/App/Web, and the target's own files, current and read-only here, are not the share's to change.
TEST_F(Structure, AProjectShareLeavesTheFilesOfItsTargetAlone) {
    app.settings.Set(kRecurseProjects, true);
    Run(Command::GetLatestVersion);
    server.ClearRequests();
    const auto sent = [](int code, const QString& project, const QString& name) {
        return WireMessage{.code = code,
                           .headers = {{"Project", project}, {"File", name}, {"Version", "1"}},
                           .body = code == 203 ? "server" : ""};
    };
    QDialog& dialog = OpenShareOn("$/Web");
    ExpectAnswer("createProjectDlg");
    server.AnswerNextWithStream(125, {sent(203, "$/App", "a.txt"),
                                      sent(203, "$/App/Lib", "c.txt"),
                                      sent(304, "$/App", "a.txt"),
                                      sent(203, "$/App/Web", "index.html"),
                                      {.code = 300}});
    Accept(dialog);
    Settle();
    EXPECT_FALSE(server.LastRequest(125).Has("New Project Name"));
    EXPECT_EQ(Contents(Local("App/Web/index.html")), "server");
    for (const char* path : {"$/App/a.txt", "$/App/Lib/c.txt"}) {
        const QString local = Local(QString(path).mid(2));
        EXPECT_EQ(Contents(local), path);
        EXPECT_TRUE(platform::StatFile(local).value().readOnly) << path;
    }
    EXPECT_EQ(Status("a.txt") + Cell("a.txt", FileColumn::User), "");
    EXPECT_EQ(server.Requests(105).size(), 0);
    EXPECT_EQ(std::ranges::count(StatusLines(), "Refused an illegal name from the server: $/App/a.txt"), 2);
    EXPECT_THAT(StatusLines(), Contains("Refused an illegal name from the server: $/App/Lib/c.txt"));
}

TEST_F(Structure, DeploysAProjectAtOnceButAsksAboutFiles) {
    SelectProject("$/Web");
    Run(Command::WebDeploy);
    EXPECT_FALSE(server.LastRequest(120).Has("Read-only"));

    SelectFiles({"index.html"});
    ExpectAnswer("deployDlg", {}, {"makeWriteable", "shiftOnly"});
    Run(Command::WebDeploy);
    EXPECT_EQ(server.LastRequest(120).Header("Read-only"), "Yes");
    EXPECT_THAT(server.Deployed(), ElementsAre("$/Web", "$/Web/index.html"));
    EXPECT_TRUE(app.settings.Get(kProjectDeployDialog));
}

}  // namespace
}  // namespace ryx
