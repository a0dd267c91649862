#include <gmock/gmock.h>

#include <algorithm>

#include "client/workbench/commands/command_table.h"
#include "client/workbench/views/file_row.h"
#include "tests/support/printers.h"

namespace ryx {
namespace {

QStringList Enabled(const Selection& selection) {
    QStringList names;
    for (const CommandSpec& spec : AllCommands()) {
        if (spec.enabled(selection)) names << spec.name;
    }
    return names;
}

TEST(CommandRules, EnableExactlyTheseCommands) {
    const QString always = "exit clearStatusWindow importEncryptionKey options usersGuide support about ";
    const QString ready =
        always + "connect setWorkingFolder addFiles createProject move refreshFileList refreshProjectTree ";
    const QString free = ready + "share statusSearch ";
    const QString items = "delete label getLatestVersion ";
    const QString one = free + items + "viewFile editFile viewButton editButton properties showHistory ";
    const QString project = items + "rename checkOut checkIn undoCheckOut cloakProject ";
    const auto online = [](Selection selection) {
        selection.connected = selection.idle = true;
        selection.project = "$/";
        return selection;
    };

    const std::pair<Selection, QString> cases[] = {
        {{.idle = true, .tree = true}, always + "connect"},
        {{.tree = true}, always},
        {{.idle = true, .tree = true, .project = "$/", .folder = "/w"},
         always + "connect setWorkingFolder copyToClipboard"},
        {{.connected = true, .tree = true, .project = "$/", .folder = "/w", .folderExists = true},
         always + "stop exploreWorkingFolder copyToClipboard"},
        {online({.tree = true}), free + project + "properties showHistory"},
        {online(
             {.historyOpen = true, .propertiesOpen = true, .shareOpen = true, .searchResultsOpen = true, .tree = true}),
         ready + project},
        {online({.vss6Build = true, .bugTracking = true, .tree = true, .folder = "/w", .deploy = true}),
         free + project +
             "properties showHistory branch changePassword showMyOpenBugs webDeploy showDifferences copyToClipboard"},
        {online({}), free},
        {online({.files = {"a"}, .anyToCheckOut = true, .anyShared = true}), one + "rename checkOut"},
        {online({.files = {"a"}, .anyMine = true, .localFileOpens = true, .needsMerge = true}),
         one + "checkIn undoCheckOut showDifferences showMerge resolveStatus"},
        {online({.vss6Build = true, .files = {"a", "b"}, .anyShared = true}), free + items + "branch changePassword"},
    };
    for (const auto& [selection, names] : cases) {
        EXPECT_THAT(Enabled(selection), testing::UnorderedElementsAreArray(names.split(' ', Qt::SkipEmptyParts)));
    }
}

TEST(CommandRules, FollowWhoHoldsTheFile) {
    struct Case {
        CFileRecord record;
        bool checkOut;
        bool checkIn;
    };
    const Case cases[] = {
        {{.name = "free"}, true, false},
        {{.name = "pinned", .pinVersion = 1}, false, false},
        {{.name = "theirs", .checkedOutUser = "bob", .checkedOutProject = "$/App"}, true, false},
        {{.name = "elsewhere", .checkedOutUser = "ann", .checkedOutProject = "$/Lib"}, true, true},
        {{.name = "here", .checkedOutUser = "ANN", .checkedOutProject = "$/app"}, false, true},
    };
    ProjectTree tree;
    for (const auto& [record, checkOut, checkIn] : cases) {
        tree.InsertProjectPath("$/App")->EnsureFile(record.name) = record;
        Selection selection{.connected = true, .idle = true, .project = "$/App", .files = {record.name}};
        selection.Describe(tree, "ann");
        EXPECT_EQ(SpecOf(Command::CheckOut).enabled(selection), checkOut) << record.name;
        EXPECT_EQ(SpecOf(Command::CheckIn).enabled(selection), checkIn) << record.name;
    }
}

TEST(FileOrder, SortsEachColumnBothWays) {
    const auto at = [](int seconds) { return Time(std::chrono::seconds(seconds)); };
    const std::vector<FileRow> rows{
        {{.remoteVersion = 9, .remoteDate = at(2), .localVersion = 0}, "d", at(1), status::kOld},
        {{.remoteVersion = 10, .localVersion = 10, .checkedOutUser = "Zed"}, "b", at(3), {}},
        {{.remoteVersion = 1, .remoteDate = at(1), .localVersion = -1}, "a", {}, status::kMissing},
        {{.remoteVersion = 2, .remoteDate = at(3), .localVersion = 2, .checkedOutUser = "ann"}, "c", at(2), {}},
    };
    using enum FileColumn;
    const std::tuple<FileColumn, QString, QString> cases[] = {
        {File, "abcd", "dcba"},       {User, "cbad", "dabc"},         {LocalDate, "adcb", "bcda"},
        {RemoteDate, "badc", "cdab"}, {LocalVersion, "bcda", "dacb"}, {RemoteVersion, "bdca", "acdb"},
        {Status, "adbc", "cbad"},
    };
    for (const auto& [column, forward, backward] : cases) {
        for (const bool reversed : {false, true}) {
            std::vector<FileRow> sorted = rows;
            std::ranges::stable_sort(sorted, FileOrder{column, reversed});
            QString keys;
            for (const FileRow& row : sorted) keys += row.key;
            EXPECT_EQ(keys, reversed ? backward : forward) << "column " << int(column);
        }
    }
}

}  // namespace
}  // namespace ryx
