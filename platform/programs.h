#pragma once

#include <functional>

#include <QStringList>

#include "platform/status.h"

namespace platform {

// Cuts a command line into at most 100 words. Either kind of quote groups, and a backslash escapes only white space.
QStringList SplitCommandLine(const QString& line);

// The words that start a configured program: the text itself when it names a file, and otherwise the text split.
QStringList ProgramWords(const QString& configured);

// Starts the program that the first word names, never through a shell. The child outlives this process.
// `onExit` gets the exit code (-1 after a signal) on a thread of its own, and is neither called nor destroyed when
// this process ends first: temporary files that it owns stay for the child.
Status StartProgram(const QStringList& words, std::function<void(int)> onExit = {});

// Hands a file, folder or address to the desktop's opener without waiting. `onFailure` runs on a thread of its own
// when the opener turns out to have no program for it.
Status OpenWithDesktop(const QString& target, std::function<void()> onFailure = {});

// The words that start the desktop's handler of plain text; empty when there is none. Waits for the desktop's answer.
QStringList PlainTextEditor();

}  // namespace platform
