#include "platform/programs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>
#include <vector>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "platform/files.h"

namespace platform {
namespace {

bool IsSeparator(QChar c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The child gets a session of its own, default signals and none of our descriptors but the standard three.
int Spawn(pid_t& child, char* const* argv) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signalSet;
    sigemptyset(&signalSet);
    posix_spawnattr_setsigmask(&attributes, &signalSet);
    sigfillset(&signalSet);
    posix_spawnattr_setsigdefault(&attributes, &signalSet);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    const int error = posix_spawnp(&child, argv[0], &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return error;
}

int WaitForExit(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

QStringList SplitCommandLine(const QString& line) {
    constexpr qsizetype kMostWords = 100;
    QStringList words;
    std::optional<QString> word;
    QChar quote;
    for (qsizetype i = 0; i < line.size() && words.size() < kMostWords; ++i) {
        const QChar c = line[i];
        if (quote.isNull() && IsSeparator(c)) {
            if (word) words << *std::exchange(word, std::nullopt);
            continue;
        }
        if (!word) word.emplace();
        if (!quote.isNull() && c == quote) {
            quote = {};
        } else if (quote.isNull() && (c == '"' || c == '\'')) {
            quote = c;
        } else {
            const bool escapes = quote.isNull() && c == '\\' && i + 1 < line.size() && IsSeparator(line[i + 1]);
            *word += escapes ? line[++i] : c;
        }
    }
    if (word) words << *word;
    return words;
}

QStringList ProgramWords(const QString& configured) {
    return StatFile(configured) ? QStringList{configured} : SplitCommandLine(configured);
}

Status StartProgram(const QStringList& words, std::function<void(int)> onExit) {
    if (words.isEmpty()) return Status::FromErrno(ENOENT);
    QByteArrayList encoded;
    for (const QString& word : words) encoded << QFile::encodeName(word);
    std::vector<char*> argv;
    for (QByteArray& word : encoded) argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    if (const int error = Spawn(child, argv.data())) return Status::FromErrno(error);
    std::thread([child, onExit = std::move(onExit)] {
        const int code = WaitForExit(child);
        if (onExit) onExit(code);
    }).detach();
    return {};
}

Status OpenWithDesktop(const QString& target, std::function<void()> onFailure) {
    const QString argument = target.startsWith('-') ? "./" + target : target;
    return StartProgram({"xdg-open", argument}, [onFailure = std::move(onFailure)](int code) {
        if (code > 0 && onFailure) onFailure();
    });
}

QStringList PlainTextEditor() {
    constexpr int kPatienceMs = 5000;
    QProcess query;
    query.start("xdg-mime", {"query", "default", "text/plain"});
    if (!query.waitForFinished(kPatienceMs)) return {};

    const QString entry = QFile::decodeName(query.readAllStandardOutput().trimmed());
    const auto contents = ReadFile(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry));
    for (const QString& line : QString::fromUtf8(contents.value_or(QByteArray())).split('\n')) {
        if (!line.startsWith("Exec=")) continue;
        QStringList words = SplitCommandLine(line.section('=', 1));
        words.removeIf([](const QString& word) { return word.startsWith('%'); });
        return words;
    }
    return {};
}

}  // namespace platform
