#include <sys/stat.h>

#include <map>
#include <random>
#include <set>

#include <QProcess>

#include "client/core/cache/cache_format.h"
#include "tests/scc/ide_test.h"

namespace test {
namespace {

// The server spells the file Main.c and matches names ignoring case; the IDE may name it in any of these.
const QStringList kSpellings{"Main.c", "main.c", "MAIN.C"};

// An IDE in a process of its own, with no display, that gives the provider one command at a time.
class ScriptedIde {
public:
    ScriptedIde(const QString& library, const QString& auxPath, const QString& project, const QString& folder) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QPA_PLATFORM");
        environment.remove("DISPLAY");
        process_.setProcessEnvironment(environment);
        process_.start(platform::JoinPath(platform::ProgramFolder(), "scc_host"),
                       {library, auxPath, project, folder, "script"});
    }
    ~ScriptedIde() {
        process_.closeWriteChannel();
        process_.waitForFinished(-1);
    }

    struct Answer {
        int result;
        QString printed;
    };
    // Nothing when the host stopped answering.
    std::optional<Answer> Run(const QString& command) {
        process_.write((command + '\n').toUtf8());
        QString printed;
        for (;;) {
            while (!process_.canReadLine()) {
                if (!process_.waitForReadyRead(30'000)) return std::nullopt;
            }
            const QString line = QString::fromUtf8(process_.readLine());
            if (line.startsWith("result ")) return Answer{line.mid(7).trimmed().toInt(), printed};
            printed += line;
        }
    }

private:
    QProcess process_;
};

struct Tally {
    int sequences = 0;
    int steps = 0;
    int checkIns = 0;
    int refusedCheckIns = 0;
    int refusedSteps = 0;
    int refusedForAnotherCopy = 0;  // Where the IDE's spelling is not the recorded copy's, and renaming could lose one.
    // What must never happen.
    int droppedLines = 0;
    int writesBesideTheRecordedCopy = 0;
    int copiesUnlikeTheirRecordedVersion = 0;

    int Breaks() const { return droppedLines + writesBesideTheRecordedCopy + copiesUnlikeTheirRecordedVersion; }
};

// Random days of one IDE on one file, with a colleague who checks in now and then. Edits only add lines of their own,
// so a line that any version held must be in the latest one, unless the check-in that would drop it is refused. Every
// file that the provider writes is the copy that the file's record then describes, and a record's version is what its
// unchanged copy holds.
class SccSequences : public IdeTest {
protected:
    struct Snapshot {
        QByteArray contents;
        std::optional<platform::FileInfo> info;
        bool operator==(const Snapshot&) const = default;
    };

    static std::map<QString, Snapshot> TakeSnapshot(const QString& folder) {
        std::map<QString, Snapshot> files;
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            const QString path = platform::JoinPath(folder, name);
            files[name] = {platform::ReadFile(path).value_or(QByteArray()), platform::StatFile(path)};
        }
        return files;
    }

    static QSet<QByteArray> LinesOf(const QByteArray& text) {
        QSet<QByteArray> lines;
        for (const QByteArray& line : text.split('\n')) {
            if (!line.trimmed().isEmpty()) lines.insert(line.trimmed());
        }
        return lines;
    }

    // Adds what the sequence broke to the tally, and returns a line for each break.
    QStringList RunSequence(int index, std::mt19937& random, int length, Tally& tally) {
        const QString project = QString("$/Seq%1").arg(index);
        const QString file = project + "/Main.c";
        const QString folder = HomePath(QString("seq/%1").arg(index));
        server.AddFile(file, QString("base %1\r\n").arg(index).toUtf8());
        QFile::remove(CacheFilePath());
        EXPECT_TRUE(QDir().mkpath(folder));
        ScriptedIde ide(Library(), AuxPath(), project, folder);

        QStringList breaks;
        QStringList done;
        QSet<QByteArray> everOnTheServer = LinesOf(server.Contents(file));
        const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
        QString spelling = kSpellings[pick(kSpellings.size())];
        for (int step = 0; step < length; ++step) {
            // An IDE mostly names a file one way for a while.
            if (pick(3) == 0) spelling = kSpellings[pick(kSpellings.size())];
            const QString path = platform::JoinPath(folder, spelling);
            const QString mark = QString("%1-%2").arg(index).arg(step);
            const std::map<QString, Snapshot> before = TakeSnapshot(folder);
            QString command;
            bool byProvider = true;
            // A day's work: more check-outs, edits and check-ins than anything else.
            switch (pick(11)) {
                case 0: command = "get-project"; break;
                case 1: command = "get-all"; break;
                case 2: command = "get " + spelling; break;
                case 3:
                case 4: command = "checkout " + spelling; break;
                case 5: command = "uncheckout " + spelling; break;
                case 6:
                case 7: command = "checkin " + spelling; break;
                case 8:
                    command = "theirs";
                    byProvider = false;
                    server.CheckIn(file, server.Contents(file) + "theirs " + mark.toUtf8() + "\r\n");
                    break;
                default: {
                    // An edit of the IDE's, or now and then a stray file that appears in that spelling.
                    command = "edit " + spelling;
                    byProvider = false;
                    const std::optional<QByteArray> old = platform::ReadFile(path);
                    if (!old && pick(3) != 0) break;
                    ::chmod(qPrintable(path), 0644);
                    WriteFile(path, old.value_or("stray " + mark.toUtf8() + "\r\n") + "mine " + mark.toUtf8() + "\r\n");
                }
            }
            done << command;
            ++tally.steps;
            if (byProvider) {
                const std::optional<ScriptedIde::Answer> answer = ide.Run(command);
                if (!answer) {
                    breaks << "The host stopped answering after: " + done.join(", ");
                    return breaks;
                }
                const bool refused = answer->result != SCC_OK;
                tally.refusedSteps += refused;
                tally.refusedForAnotherCopy +=
                    answer->printed.contains(" are both copies of ") || answer->printed.contains(" holds edits to ");
                if (command.startsWith("checkin")) {
                    ++tally.checkIns;
                    tally.refusedCheckIns += refused;
                }
            }

            const QSet<QByteArray> latest = LinesOf(server.Contents(file));
            for (const QByteArray& line : everOnTheServer) {
                if (latest.contains(line)) continue;
                ++tally.droppedLines;
                breaks << "Dropped \"" + line + "\" after: " + done.join(", ");
            }
            everOnTheServer.unite(latest);

            ryx::ProjectTree cache;
            const bool cached = ryx::ReadCache(Contents(CacheFilePath()), cache).has_value();
            const ryx::CFileRecord* record = cached ? cache.FindFile(project, "Main.c") : nullptr;
            const bool recordsThisFolder = cached && cache.IsWorkingFolder(project, folder);
            if (byProvider) {
                const std::map<QString, Snapshot> after = TakeSnapshot(folder);
                for (const auto& [name, now] : after) {
                    const auto old = before.find(name);
                    if (old != before.end() && old->second == now) continue;
                    if (record && record->name == name && recordsThisFolder) continue;
                    ++tally.writesBesideTheRecordedCopy;
                    breaks << "Wrote " + name + " while the record describes " + (record ? record->name : "nothing") +
                                  " after: " + done.join(", ");
                }
            }
            if (record && recordsThisFolder && record->localVersion > 0) {
                const QString copy = platform::JoinPath(folder, record->name);
                const auto info = platform::StatFile(copy);
                if (info && record->IsUnchanged(*info) &&
                    platform::ReadFile(copy) != server.Contents(file, record->localVersion)) {
                    ++tally.copiesUnlikeTheirRecordedVersion;
                    breaks << QString("%1 is recorded at version %2 but holds other bytes after: %3")
                                  .arg(record->name)
                                  .arg(record->localVersion)
                                  .arg(done.join(", "));
                }
            }
        }
        ++tally.sequences;
        return breaks;
    }
};

TEST_F(SccSequences, NoCheckInDropsALineAndEveryFileWrittenIsTheRecordedCopy) {
    // A long count is a matter of setting this; the default runs in seconds.
    const int count =
        qEnvironmentVariableIsSet("TELVARO_SEQUENCES") ? qEnvironmentVariableIntValue("TELVARO_SEQUENCES") : 40;
    std::mt19937 random(20270104);
    Tally tally;
    QStringList firstBreaks;
    for (int index = 0; index < count; ++index) {
        const QStringList breaks = RunSequence(index, random, 12, tally);
        if (firstBreaks.isEmpty()) firstBreaks = breaks;
    }
    std::printf(
        "%d sequences, %d steps, %d check-ins (%d refused), %d steps refused (%d for another copy); %d lines dropped, "
        "%d writes beside the recorded copy, %d copies unlike their recorded version\n",
        tally.sequences, tally.steps, tally.checkIns, tally.refusedCheckIns, tally.refusedSteps,
        tally.refusedForAnotherCopy, tally.droppedLines, tally.writesBesideTheRecordedCopy,
        tally.copiesUnlikeTheirRecordedVersion);
    EXPECT_EQ(tally.Breaks(), 0) << firstBreaks.join('\n').toStdString();
    EXPECT_EQ(tally.sequences, count);
}

}  // namespace
}  // namespace test
