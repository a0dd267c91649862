#include "kvd/kvdm/command_line.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>

namespace kvdm {
namespace {

Q_LOGGING_CATEGORY(commandLineLog, "kvdm.commandline", QtWarningMsg)

constexpr qsizetype kMostTokens = 100;
constexpr qsizetype kLongestEcho = 20;
constexpr int kMergePaths = 3;

class Parser {
    Q_DECLARE_TR_FUNCTIONS(kvdm::CommandLine)

public:
    void Take(const QString& token) {
        const bool dashed = token.startsWith('-');
        const bool slashed = token.startsWith('/');
        if ((dashed || slashed) && TakeOption(token.mid(1))) return;

        // Absolute pathnames start as options do.
        const bool isPathname =
            slashed ? token.count('/') > 1 || QFileInfo::exists(token) : !dashed && !token.isEmpty();
        if (isPathname) return AddPathnameArg(token);
        Warn(tr("Unknown argument: '%1' -- Argument Ignored.").arg(token.left(kLongestEcho)));
    }

    CommandLine Finish() {
        if (line_.pathCount < needed_ || line_.pathCount == 1) Fail(tr("Not enough Pathnames -- Cannot Continue."));
        if (line_.pathCount != kMergePaths) {
            const QString misplaced = tr("Argument '%1' only applies to 3 file merges -- Argument Ignored.");
            if (std::exchange(line_.merge, false)) Warn(misplaced.arg("/merge"));
            if (!std::exchange(line_.result, {}).isEmpty()) Warn(misplaced.arg("/result:<mergedOutputFile>"));
        }
        CheckPathnames();
        return line_;
    }

private:
    bool TakeOption(const QString& word) {
        const qsizetype colon = word.indexOf(':');
        return colon < 0 ? TakeFlag(word.toLower()) : TakeValue(word.left(colon).toLower(), word.mid(colon + 1));
    }

    bool TakeFlag(const QString& name) {
        if (name == "?" || name == "help" || name == "h") return line_.help = true;
        if (name == "merge" || name == "m") return line_.merge = true;
        const int number = name == "r" ? 1 : PanelNumber(name, "ro");
        if (number == 0) return false;
        return Panel(number).readOnly = true;
    }

    bool TakeValue(const QString& name, const QString& value) {
        if (name == "result" || name == "r") {
            Store(line_.result, value, tr("No Pathname for /result:<mergedOutputFile> -- Argument Ignored."));
        } else if (name == "caption" || name == "c") {
            Store(line_.caption, value, tr("No caption for /caption:<caption> -- Argument Ignored."));
        } else if (const int number = std::max(PanelNumber(name, "title"), PanelNumber(name, "t"))) {
            if (value.isEmpty()) {
                Warn(tr("No Title for /title%1:\"<title>\" -- Argument Ignored.").arg(number));
            } else {
                Panel(number).title = value;
            }
        } else {
            return false;
        }
        return true;
    }

    void Store(QString& option, const QString& value, const QString& whenEmpty) {
        if (value.isEmpty()) return Warn(whenEmpty);
        option = value;
    }

    // The 2 of "ro2"; 0 unless the name is the stem and a panel's number.
    static int PanelNumber(const QString& name, const QString& stem) {
        for (int number = 1; number <= kMergePaths; ++number) {
            if (name == stem + QString::number(number)) return number;
        }
        return 0;
    }

    // An option that names a panel needs a pathname for it.
    kvdmgui::PanelSpec& Panel(int number) {
        needed_ = std::max(needed_, number);
        return line_.panels[number - 1];
    }

    void AddPathnameArg(const QString& token) {
        if (line_.pathCount == kMergePaths) return Warn(tr("Ignoring Extra Pathname: '%1'").arg(token));
        line_.panels[line_.pathCount++].pathname = token;
    }

    void CheckPathnames() {
        int folders = 0;
        for (int i = 0; i < line_.pathCount; ++i) {
            const QFileInfo info(line_.panels[i].pathname);
            if (!info.exists()) Fail(tr("Cannot determine file type for file/dir %1 -- Cannot Continue.").arg(i));
            if (info.isDir()) ++folders;
        }
        line_.folders = folders > 0;
        if (line_.folders && line_.pathCount == kMergePaths) {
            Fail(tr("Please give 3 files; no directories -- Cannot Continue."));
        } else if (line_.folders && folders < line_.pathCount) {
            Fail(tr("Please give all files or all directories -- Cannot Continue."));
        }
    }

    void Warn(const QString& message) { line_.messages << message; }

    void Fail(const QString& message) {
        Warn(message);
        line_.fatal = true;
    }

    CommandLine line_;
    int needed_ = 0;
};

}  // namespace

CommandLine ParseCommandLine(const QStringList& tokens) {
    qCDebug(commandLineLog) << "Argc:" << tokens.size() << "Argv:" << tokens;
    Parser parser;
    for (const QString& token : tokens.mid(1, kMostTokens - 1)) parser.Take(token);
    return parser.Finish();
}

}  // namespace kvdm
