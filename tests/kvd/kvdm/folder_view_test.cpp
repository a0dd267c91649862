#include <gmock/gmock.h>

#include <QDir>
#include <QTableView>

#include "platform/file_names.h"
#include "platform/files.h"
#include "tests/kvd/kvdm/driver.h"

namespace kvdm {
namespace {

using namespace test;
using testing::ElementsAre;

QString PathOf(const QByteArray& name) {
    return platform::DecodePath(HomePath().toUtf8() + '/' + name);
}

class FolderView : public testing::Test {
protected:
    ~FolderView() override {
        // Qt cannot remove what it cannot name.
        for (const QString& path : named_) std::ignore = platform::RemoveFile(path);
    }

    // Names that need not be UTF-8, under the home folder.
    void WriteNamed(const QList<QByteArray>& names, const QByteArray& contents) {
        for (const QByteArray& name : names) {
            named_ << PathOf(name);
            ASSERT_TRUE(platform::ReplaceFile(named_.back(), contents));
        }
    }

    QTableView& Open() {
        TopLevelWindow& window = StartKvdm(application_, {HomePath("l"), HomePath("r")});
        auto& list = Child<QTableView>(window, "folderList");
        EXPECT_TRUE(list.hasFocus());
        return list;
    }

    int Current(const QTableView& list) const {
        const QModelIndexList selected = list.selectionModel()->selectedRows();
        EXPECT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.value(0).row(), list.currentIndex().row()) << "The current row is the selected one";
        return list.currentIndex().row();
    }

    QString Cell(const QTableView& list, int row, int column) const {
        return list.model()->index(row, column).data().toString();
    }

    std::size_t WindowCount() const { return application_.Windows().size(); }

    Application application_;
    QStringList named_;
};

TEST_F(FolderView, TheKeyboardMovesThroughTheRowsAndOpensTheCurrentPair) {
    for (const char* name : {"a", "b", "c", "d"}) {
        WriteFile(HomePath("l/") + name, "left");
        WriteFile(HomePath("r/") + name, "right");
    }
    QTableView& list = Open();
    EXPECT_EQ(Current(list), 0);

    const std::pair<Qt::Key, int> moves[] = {{Qt::Key_End, 3}, {Qt::Key_Home, 0}, {Qt::Key_Down, 1}};
    for (const auto& [key, row] : moves) {
        QTest::keyClick(&list, key);
        EXPECT_EQ(Current(list), row) << QKeySequence(key).toString().toStdString();
    }
    QTest::keyClick(&list, Qt::Key_Return);
    ASSERT_EQ(WindowCount(), 2);
    EXPECT_TRUE(application_.Windows()[1]->ShowsPair(HomePath("l/b"), HomePath("r/b")));
}

TEST_F(FolderView, EnterOpensTheOnlyRow) {
    WriteFile(HomePath("l/only"), "left");
    WriteFile(HomePath("r/only"), "right");
    QTableView& list = Open();
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Enter);
    ASSERT_EQ(WindowCount(), 2);
    EXPECT_TRUE(application_.Windows()[1]->ShowsPair(HomePath("l/only"), HomePath("r/only")));
}

TEST_F(FolderView, NamesThatAreNotTextShowTheirBytesAndOpenTheirFiles) {
    for (const char* side : {"l", "r"}) QDir().mkpath(HomePath(side));
    WriteNamed({"l/caf\xe9.txt", "r/caf\xe8.txt"}, "same\n");
    WriteNamed({"l/r\xe9sum\xe9.txt"}, "mine\n");
    WriteNamed({"r/r\xe9sum\xe9.txt"}, "yours\n");
    QTableView& list = Open();
    QStringList rows;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        rows << Cell(list, row, 0) + '|' + Cell(list, row, 1) + '|' + Cell(list, row, 2);
    }
    EXPECT_THAT(rows, ElementsAre("|right only|caf\\xE8.txt", "caf\\xE9.txt|left only|",
                                  "r\\xE9sum\\xE9.txt|different|r\\xE9sum\\xE9.txt"));

    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Return);
    ASSERT_EQ(WindowCount(), 2);
    const TopLevelWindow& pair = *application_.Windows()[1];
    EXPECT_TRUE(pair.ShowsPair(PathOf("l/r\xe9sum\xe9.txt"), PathOf("r/r\xe9sum\xe9.txt")));
    EXPECT_EQ(StatusText(pair), "0 Additions / 0 Deletions / 1 Changes");
    EXPECT_EQ(Child<QLabel>(Child(pair, "leftHeader"), "panelTitle").text(), HomePath("l/r\\xE9sum\\xE9.txt"));
}

TEST_F(FolderView, APairThatFailsToOpenSaysWhyAndLeavesNoWindow) {
    WriteFile(HomePath("l/gone"), "left");
    WriteFile(HomePath("r/gone"), "right");
    QTableView& list = Open();
    QFile::remove(HomePath("r/gone"));
    ExpectMessage(QString("Cannot load file.  Error: (2d)\nsvn_io_file_open: can't open `%1'").arg(HomePath("r/gone")));
    QTest::keyClick(&list, Qt::Key_Return);
    WaitForDialogs();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowCount(), 1);
}

}  // namespace
}  // namespace kvdm
