#pragma once

#include <QStringList>
#include <functional>
#include <optional>

namespace quorra::cli {

// The commands that draw PDF files (report, compare) or reach the download server (release).
// Their libraries (QtGui, QtNetwork) take longer to load than the whole of a small table or
// calc command, so quorra-cli hands these over to quorra-cli-full, which links them.
bool IsFullProgramCommand(const QStringList& words);

// Runs a command that only one of the programs knows how to run: its exit status, or nullopt
// when the words name no such command.
using OtherCommands = std::function<std::optional<int>(const QStringList& words)>;

// Runs the command the words name (the program's arguments without its name): tables and calc
// here, anything else through others. Returns the exit status: the command's own, 2 with the
// usage for bad arguments or an unknown command, 1 with the message for a failure.
int RunCommandLine(const QStringList& words, const OtherCommands& others);

} // namespace quorra::cli
