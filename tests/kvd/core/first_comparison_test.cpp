#include <gmock/gmock.h>

#include <QProcess>

#include "platform/folders.h"
#include "tests/kvd/core/diff.h"

namespace kvd {
namespace {

// The load targets time this program, and take a failure for a wrong result: it must tell files that differ, however
// little, from files that do not.
TEST(FirstComparison, SucceedsExactlyWhenTheFilesDiffer) {
    const struct {
        QByteArrayList files;
        int exitCode;
    } cases[] = {
        {{"a\r\n", "b\r\n"}, 0}, {{"", "a"}, 0}, {{"a\nb\n", "a\nc\nb\n"}, 0}, {{"a\r\n", "a\r\n"}, 1}, {{"", ""}, 1},
    };
    for (const auto& [files, exitCode] : cases) {
        SCOPED_TRACE(files.join('|').toStdString());
        EXPECT_EQ(QProcess::execute(platform::ProgramFolder() + "/kvd_first_comparison", Diff::WriteAll(files)),
                  exitCode);
    }
    EXPECT_EQ(QProcess::execute(platform::ProgramFolder() + "/kvd_first_comparison", {test::HomePath("missing"), "x"}),
              1);
}

}  // namespace
}  // namespace kvd
