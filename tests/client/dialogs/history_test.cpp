#include <gmock/gmock.h>

#include <QFileDialog>
#include <QSignalSpy>

#include "client/dialogs/history/history_dlg.h"
#include "client/dialogs/history/project_history_dlg.h"
#include "tests/client/dialogs/lists.h"
#include "tests/support/sandbox.h"

namespace ryx {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::EndsWith;

History FileHistory(int pinVersion = kNoVersion) {
    return {.project = "$/App",
            .file = "a.txt",
            .entries =
                {{.user = "ann", .date = "soon", .comment = "ship it", .label = "1.0", .action = "Labeled"},
                 {.name = "10", .user = "bob", .date = "late", .comment = "a \"<b>\"\r\rcaf\u00e9\r", .action = "In"},
                 {.name = "9", .user = "ann", .date = "early", .action = "Created"}},
            .pinVersion = pinVersion};
}

void SaveReportAs(const QWidget& dialog, const QString& path, const QString& message = {}) {
    ExpectDialog("reportDlg", [&](QDialog& chooser) {
        static_cast<QFileDialog&>(chooser).setOption(QFileDialog::DontConfirmOverwrite);
        Type(chooser, "fileNameEdit", path);
        chooser.accept();
    });
    if (!message.isEmpty()) ExpectMessage(message);
    Click(dialog, "report");
}

TEST(HistoryDlg, OffersWhatTheSelectionAndThePinAllow) {
    const struct {
        int pinVersion;
        std::vector<int> rows;
        const char* usable;
    } kCases[] = {
        {kNoVersion, {}, "close report"},          {kNoVersion, {1}, "close details diff get pin report"},
        {kNoVersion, {1, 2}, "close diff report"}, {kNoVersion, {0, 1, 2}, "close report"},
        {0, {1}, "close details diff get report"}, {9, {}, "close pin report"},
    };
    ProjectTree tree;
    for (const auto& [pinVersion, rows, usable] : kCases) {
        CHistoryDlg dialog(FileHistory(pinVersion), tree, Program::Client, nullptr);
        dialog.show();
        Child<CSelListCtrl>(dialog, "entries").SelectRows(rows);
        EXPECT_EQ(UsableButtons(dialog), usable);
    }
}

TEST(HistoryDlg, TakesALabelForTheVersionBelowItAndOrdersVersionsByNumber) {
    ProjectTree tree;
    CHistoryDlg dialog(FileHistory(), tree, Program::Provider, nullptr);
    dialog.show();
    QSignalSpy pins(&dialog, &CHistoryDlg::pinRequested);
    QSignalSpy diffs(&dialog, &CHistoryDlg::diffRequested);

    SelectInList(dialog, "entries", {""});
    EXPECT_EQ(UsableButtons(dialog), "close details diff get pin");
    Click(dialog, "pin");
    EXPECT_THAT(pins, ElementsAre(QVariantList{10}));

    SelectInList(dialog, "entries", {"", "10"});
    ExpectMessage("The files are identical");
    Click(dialog, "diff");
    SelectInList(dialog, "entries", {"10", "9"});
    Click(dialog, "diff");
    EXPECT_THAT(diffs, ElementsAre(QVariantList{9, 10}));

    SelectInList(dialog, "entries", {"10"});
    ExpectDialog("detailsDlg", [](QDialog& details) {
        EXPECT_EQ(Child<QPlainTextEdit>(details, "comment").toPlainText(), "a \"<b>\"\ncaf\u00e9");
        details.reject();
    });
    Click(dialog, "details");
}

TEST(HistoryDlg, GetsAProjectOnlyByALabelOfAKnownProject) {
    ProjectTree tree;
    tree.InsertProjectPath("$/App/Sub");
    const History history{
        .project = "$/App",
        .entries = {{.name = "Sub", .label = "1.0"}, {.name = "gone", .label = "0.9"}, {.name = "$/App"}}};
    CHistoryDlg dialog(history, tree, Program::Client, nullptr);
    dialog.show();
    for (const char* name : {"gone", "$/App"}) {
        SelectInList(dialog, "entries", {name});
        EXPECT_EQ(UsableButtons(dialog), "close details report");
    }
    QSignalSpy gets(&dialog, &CHistoryDlg::getByLabelRequested);
    SelectInList(dialog, "entries", {"Sub"});
    Click(dialog, "get");
    EXPECT_THAT(gets, ElementsAre(QVariantList{"$/App/Sub", "1.0"}));
}

TEST(HistoryDlg, WritesEscapedReportsAndLeavesOtherFilesAlone) {
    ProjectTree tree;
    CHistoryDlg dialog(FileHistory(), tree, Program::Client, nullptr);
    dialog.show();

    SaveReportAs(dialog, HomePath("plain"));
    EXPECT_EQ(Contents(HomePath("plain.csv")),
              "Version,User,Date,Action,Comment \r\n"
              "\"\",\"ann\",\"soon\",\"Labeled\",\"ship it\" \r\n"
              "\"10\",\"bob\",\"late\",\"In\",\"a \"\"<b>\"\" caf\u00e9\" \r\n"
              "\"9\",\"ann\",\"early\",\"Created\",\"\" \r\n");
    SaveReportAs(dialog, HomePath("tabs.txt"));
    EXPECT_TRUE(Contents(HomePath("tabs.txt")).endsWith("\"9\"\t\"ann\"\t\"early\"\t\"Created\"\t\"\" \r\n"));
    SaveReportAs(dialog, HomePath("page.htm"));
    EXPECT_THAT(Contents(HomePath("page.htm")).toStdString(),
                EndsWith("<td>a &quot;&lt;b&gt;&quot; caf\u00e9</td></tr>\r\n"
                         "<tr><td>9</td><td>ann</td><td>early</td><td>Created</td><td></td></tr>\r\n"
                         "</TABLE>\r\n</BODY>\r\n</HTML>"));

    const QString other = WriteFile(HomePath("precious.CSV"), "keep");
    SaveReportAs(dialog, other, "Unknown extension");
    EXPECT_EQ(Contents(other), "keep");

    const QString earlier = WriteFile(HomePath("earlier.csv"), "keep");
    {
        const FullDisk full(16);
        SaveReportAs(dialog, earlier, "Unable to create file: " + earlier);
    }
    EXPECT_EQ(Contents(earlier), "keep");
}

TEST(ProjectHistoryDlg, SendsOnlyTickedDatesWithinTheServersYears) {
    CProjectHistoryDlg dialog(nullptr);
    dialog.show();
    Click(dialog, "from");
    Child<QDateEdit>(dialog, "fromDate").setDate({1899, 12, 31});
    ExpectMessage("Invalid date format");
    Accept(dialog);
    EXPECT_TRUE(dialog.isVisible());

    Child<QDateEdit>(dialog, "fromDate").setDate({2004, 3, 7});
    Accept(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Options().fromDate, "03/07/2004");
    EXPECT_EQ(dialog.Options().toDate, "");
}

}  // namespace
}  // namespace ryx
