#include "platform/cache_lock.h"
#include "tests/client/workbench/fixture/workbench.h"

namespace ryx {
namespace {

using namespace test;
using testing::Contains;
using testing::ElementsAre;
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

}  // namespace
}  // namespace ryx
