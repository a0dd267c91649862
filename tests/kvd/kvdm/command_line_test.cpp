#include "kvd/kvdm/command_line.h"

#include <gmock/gmock.h>

#include <QDir>

#include "platform/programs.h"
#include "tests/support/sandbox.h"

namespace kvdm {
namespace {

// The line in a canonical form, and then its messages.
QString Describe(const CommandLine& line) {
    QStringList words;
    if (line.fatal) return "fatal: " + line.messages.join(" | ");
    if (line.help) words << "help";
    if (line.merge) words << "merge";
    if (line.folders) words << "folders";
    if (!line.result.isEmpty()) words << "result=" + line.result;
    if (!line.caption.isEmpty()) words << "caption=" + line.caption;
    for (int i = 0; i < line.pathCount; ++i) {
        const auto& [readOnly, title, pathname] = line.panels[i];
        words << pathname + (readOnly ? "!" : "") + (title.isEmpty() ? "" : '(' + title + ')');
    }
    return (QStringList(words.join(' ')) + line.messages).join(" | ");
}

TEST(CommandLine, Cases) {
    for (const char* name : {"a", "b", "c", "d/x", "e/x"}) test::WriteFile(test::HomePath(name), "");
    const QString outer = QDir::currentPath();
    QDir::setCurrent(test::HomePath());
    const QString absolute = test::HomePath("a");

    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"/?", "help"},
        {"-H a b", "help a b"},
        {"d e", "folders d e"},
        {"/ro1 /ro3 /merge '/title1:My file' /title2:x:y /title3:Z /result:/to/r a b c",
         "merge result=/to/r a!(My file) b(x:y) c!(Z)"},
        {"/r /R:out /T3:t -M /c:one /CAPTION:Two a b c", "merge result=out caption=Two a! b c(t)"},
        {absolute + " b", absolute + " b"},
        {"/tmp d", "folders /tmp d"},
        {"/no-such-option-anywhere-at-all -x/y '' a b",
         "a b | Unknown argument: '/no-such-option-anyw' -- Argument Ignored. | Unknown argument: '-x/y' -- Argument "
         "Ignored. | Unknown argument: '' -- Argument Ignored."},
        {"/t2:kept /title2: /result: /c: a b",
         "a b(kept) | No Title for /title2:\"<title>\" -- Argument Ignored. | No Pathname for "
         "/result:<mergedOutputFile> -- Argument Ignored. | No caption for /caption:<caption> -- Argument Ignored."},
        {"/merge /result:r a b",
         "a b | Argument '/merge' only applies to 3 file merges -- Argument Ignored. | Argument "
         "'/result:<mergedOutputFile>' only applies to 3 file merges -- Argument Ignored."},
        {"a b c x", "a b c | Ignoring Extra Pathname: 'x'"},
        {"a", "fatal: Not enough Pathnames -- Cannot Continue."},
        {"/title3:x a b", "fatal: Not enough Pathnames -- Cannot Continue."},
        {"a /no/such", "fatal: Cannot determine file type for file/dir 1 -- Cannot Continue."},
        {"a d c", "fatal: Please give 3 files; no directories -- Cannot Continue."},
        {"a d", "fatal: Please give all files or all directories -- Cannot Continue."},
    };
    for (const auto& [arguments, expected] : cases) {
        EXPECT_EQ(Describe(ParseCommandLine(platform::SplitCommandLine("kvdm " + arguments))), expected) << arguments;
    }
    QDir::setCurrent(outer);
}

}  // namespace
}  // namespace kvdm
