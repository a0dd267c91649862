#include <gmock/gmock.h>

#include <QHeaderView>

#include "client/dialogs/bugs/bugs_dlg.h"
#include "client/dialogs/search/search_results_dlg.h"
#include "tests/client/dialogs/lists.h"
#include "tests/support/sandbox.h"

namespace ryx {
namespace {

using namespace test;
using testing::ElementsAre;

TEST(BugsDlg, FiltersByProjectAndMilestoneAndShowsTheSelectedBug) {
    CBugsDlg dialog({{.id = "1", .project = "B", .milestone = "M"},
                     {.id = "2", .project = "A", .milestone = "(None)"},
                     {.id = "3", .project = "A", .milestone = "M", .assignee = "ann"}},
                    nullptr);
    dialog.show();
    EXPECT_EQ(Child<QComboBox>(dialog, "project").itemText(1), "A");
    Choose(dialog, "project", "A");
    EXPECT_EQ(Child<QComboBox>(dialog, "milestone").count(), 2);
    SelectInList(dialog, "bugs", {"2", "3"});
    EXPECT_EQ(UsableButtons(dialog), "cancel ok");

    Choose(dialog, "milestone", "M");
    EXPECT_THAT(ListTexts(dialog, "bugs"), ElementsAre("3"));
    SelectInList(dialog, "bugs", {"3"});
    ExpectDialog("bugDetailsDlg", [](QDialog& details) {
        EXPECT_EQ(Child<QLineEdit>(details, "assignee").text(), "ann");
        details.reject();
    });
    Click(dialog, "details");
    EXPECT_THAT(dialog.ChosenIds(), ElementsAre("3"));
}

class SearchResultsDlg : public testing::Test {
protected:
    SearchResultsDlg() {
        tree.InsertProjectPath("$/A");
        tree.SetWorkingFolder("$/A", HomePath("A"));
        for (const char* name : {"A/mine", "A/theirs"}) WriteFile(HomePath(name), "x");
    }

    CSearchResultsDlg Open(const QString& statusWord, Program program = Program::Client) {
        const std::vector<FoundFile> files{
            {"$/A/theirs", "bob"}, {"$/A/mine", "Ann"}, {"$/A/missing", "ann"}, {"$/homeless", "ann"}};
        return {{files, statusWord, "ann"}, tree, order, program, nullptr};
    }

    ProjectTree tree;
    SearchOrder order;
};

TEST_F(SearchResultsDlg, OffersWhatTheSelectedFilesAllow) {
    const struct {
        const char* statusWord;
        QStringList selected;
        const char* usable;
        Program program = Program::Client;
    } kCases[] = {
        {"Checked Out", {}, "close"},
        {"Checked Out", {"$/A/mine"}, "checkIn close get showDifferences showHistory showMerge undoCheckOut view"},
        {"Checked Out", {"$/A/theirs"}, "checkOut close get showDifferences showHistory showMerge view"},
        {"Checked Out", {"$/homeless"}, "close get showHistory undoCheckOut"},
        {"Checked Out", {"$/A/mine", "$/A/theirs"}, "checkOut close get"},
        {"Checked Out", {"$/A/mine", "$/A/missing"}, "close get undoCheckOut"},
        {"Checked Out", {"$/A/mine", "$/homeless"}, "checkIn close get undoCheckOut"},
        {"Edited", {"$/A/mine", "$/A/theirs"}, "checkIn close get undoCheckOut"},
        {"Missing", {"$/A/missing"}, "checkOut close get showHistory"},
        {"Needs Merge", {"$/A/mine"}, "close showMerge", Program::Provider},
    };
    for (const auto& [statusWord, selected, usable, program] : kCases) {
        CSearchResultsDlg dialog = Open(statusWord, program);
        dialog.show();
        SelectInList(dialog, "results", selected);
        EXPECT_EQ(UsableButtons(dialog), usable) << statusWord << ": " << selected.join(' ');
    }
}

TEST_F(SearchResultsDlg, SortsWithItsSelectionAndPassesTheOrderOn) {
    CSearchResultsDlg dialog = Open("Checked Out");
    EXPECT_THAT(ListTexts(dialog, "results"), ElementsAre("$/A/mine", "$/A/missing", "$/A/theirs", "$/homeless"));
    SelectInList(dialog, "results", {"$/A/theirs"});
    auto& list = Child<CSelListCtrl>(dialog, "results");
    list.header()->setSortIndicator(1, Qt::DescendingOrder);
    EXPECT_THAT(list.GetSelectedItems(), ElementsAre(0));
    EXPECT_THAT(ListTexts(Open("Checked Out"), "results"),
                ElementsAre("$/A/theirs", "$/homeless", "$/A/missing", "$/A/mine"));
}

}  // namespace
}  // namespace ryx
