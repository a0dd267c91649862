#include <gmock/gmock.h>

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>

#include "kvd/kvdm/window_state.h"
#include "platform/folders.h"
#include "platform/settings_file.h"
#include "tests/kvd/kvdm/driver.h"

namespace kvdm {
namespace {

using namespace test;
using testing::ElementsAre;

QStringList Rows(const QTableView& list) {
    QStringList rows;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        const auto cell = [&](int column) { return list.model()->index(row, column).data().toString(); };
        rows << cell(0) + '|' + cell(1) + '|' + cell(2);
    }
    return rows;
}

void DoubleClickRow(QTableView& list, int row) {
    const QPoint position = list.visualRect(list.model()->index(row, 0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, position);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, position);
}

// Clicks controls in the Options dialog, each on its page, and presses OK.
void SetOptions(const QWidget& window, const std::vector<std::pair<int, QString>>& clicks) {
    ExpectDialog("optionsDialog", [clicks](QDialog& dialog) {
        for (const auto& [page, control] : clicks) {
            Child<QListWidget>(dialog, "pageList").setCurrentRow(page);
            Click(dialog, control);
        }
        Accept(dialog);
    });
    Trigger(window, "optionsItem");
}

QStringList MakeTrees() {
    const std::pair<const char*, const char*> files[] = {
        {"l/same", "1"},
        {"r/same", "1"},
        {"l/sub/edited", "\tOne\n"},
        {"r/sub/edited", "\tone\n"},
        {"l/gone", ""},
        {"r/new", ""},
        {"l/kind", ""},
        {"r/kind/x", ""},
        {"l/a.obj", "1"},
        {"r/a.obj", "two"},
    };
    for (const auto& [name, text] : files) WriteFile(HomePath(name), text);
    return {HomePath("l"), HomePath("r")};
}

TEST(Application, AFolderRowOpensItsPairOnce) {
    Application application;
    TopLevelWindow& window = StartKvdm(application, MakeTrees());
    auto& list = Child<QTableView>(window, "folderList");
    EXPECT_THAT(Rows(list), ElementsAre("gone|left only|", "kind|conflict|kind/", "|right only|new",
                                        "sub/edited|different|sub/edited"));
    EXPECT_EQ(StatusText(window), "1 Identical / 1 Different / 1 Left Only / 1 Right Only / 1 Errors");

    for (const int row : {0, 1, 3}) DoubleClickRow(list, row);
    Trigger(window, "openPairButton");
    ASSERT_EQ(application.Windows().size(), 2);
    EXPECT_TRUE(application.Windows()[1]->ShowsPair(HomePath("l/sub/edited"), HomePath("r/sub/edited")));

    Trigger(window, "hideIdenticalButton");
    Trigger(window, "hidePeerlessButton");
    SetOptions(window, {{1, "ignoreFileSuffixes"}});
    EXPECT_THAT(Rows(list), ElementsAre("a.obj|different|a.obj", "kind|conflict|kind/", "same|identical|same",
                                        "sub/edited|different|sub/edited"));

    list.setColumnWidth(0, 150);
    window.resize(window.size() - QSize(60, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(list.columnWidth(0), 150);
}

TEST(Application, AnOptionReachesEveryWindowAndSurvivesARestart) {
    const QStringList trees = MakeTrees();
    const QStringList pair = {HomePath("l/sub/edited"), HomePath("r/sub/edited")};
    const auto lineWidth = [](const QWidget& window) { return Pane(window, "left").View().longestLine; };
    {
        Application application;
        TopLevelWindow& first = StartKvdm(application, pair);
        TopLevelWindow& second = StartKvdm(application, pair);
        Trigger(second, "tabWidth2Button");
        SetOptions(StartKvdm(application, trees), {{3, "ignoreCase"}, {4, "tabWidth4"}});

        EXPECT_EQ(StatusText(first), "0 Additions / 0 Deletions / 0 Changes");
        EXPECT_EQ(StatusText(second), "0 Additions / 0 Deletions / 0 Changes");
        EXPECT_EQ(lineWidth(first), 4 + 3);
        EXPECT_EQ(lineWidth(second), 2 + 3) << "Its own toolbar chose its tab width";
    }
    Application application;
    ExpectMessage("The input files are identical (ignoring case and whitespace).");
    EXPECT_EQ(lineWidth(StartKvdm(application, pair)), 4 + 3);
}

TEST(Application, ABadCommandLineGetsTheUsageAndAnEmptyWindow) {
    Application application;
    ExpectDialog("usageDialog", [](QDialog& dialog) {
        EXPECT_EQ(Child<QPlainTextEdit>(dialog, "details").toPlainText(),
                  "Not enough Pathnames -- Cannot Continue.\n\nCommand Line Arguments Received:\n\n"
                  "    kvdm\n    /c:Unused\n    .\n");
        Accept(dialog);
    });
    TopLevelWindow& window = StartKvdm(application, {"/c:Unused", "."});
    EXPECT_EQ(window.windowTitle(), "Quenmarrow Kolvane");
    EXPECT_FALSE(Offers(window, "reloadItem"));

    // An empty window is used for the next comparison, and one with files is not.
    for (const QString& folder : MakeTrees()) {
        ExpectDialog("folderDialog", [folder](QDialog& dialog) {
            Type(dialog, "fileNameEdit", folder);
            Accept(dialog);
        });
    }
    Trigger(window, "openFolderDiffItem");
    EXPECT_TRUE(window.ShowsPair(HomePath("l"), HomePath("r")));
    ExpectDialog("openFileDialog", [](QDialog& dialog) { dialog.reject(); });
    Trigger(window, "openFileDiffItem");
    EXPECT_EQ(application.Windows().size(), 2);
}

TEST(Application, TheLastWindowLeavesItsPlaceForTheNextRun) {
    platform::SettingsFile(kvdmgui::kMaker, kvdmgui::kProduct).Write("WindowState", "xywh:-50,20,5000,900");
    EXPECT_EQ(LoadWindowState({1920, 1080}), QRect(0, 20, 1920, 900));
    const QRect place(30, 40, 500, 400);
    {
        Application application;
        int ended = 0;
        QObject::connect(&application, &Application::LastWindowClosed, [&ended] { ++ended; });
        TopLevelWindow& first = StartKvdm(application, {});
        StartKvdm(application, {}).close();
        EXPECT_EQ(ended, 0);
        first.setGeometry(place);
        first.close();
        EXPECT_EQ(ended, 1);
    }
    Application application;
    TopLevelWindow& window = StartKvdm(application, {"/caption:Review"});
    EXPECT_EQ(window.geometry(), place);
    EXPECT_EQ(window.windowTitle(), "Quenmarrow Kolvane Review");
}

TEST(Application, HelpOpensTheGuideOrSaysThatItCannot) {
    const FakeProgram opener("xdg-open", "exit 3");
    Application application;
    TopLevelWindow& window = StartKvdm(application, {});
    ExpectMessage("Cannot find or load help file.");
    Trigger(window, "helpItem");
    EXPECT_THAT(opener.Arguments(), ElementsAre(platform::ProgramFolder() + "/kvdm.html"));
    WaitForDialogs();
}

}  // namespace
}  // namespace kvdm
