#pragma once

#include <QStringList>

namespace quorra::cli {

// Runs quorra-cli-full, from this program's folder, with the words as its arguments: it writes
// to this program's standard output and error and reads its input. Returns its exit status.
// Throws Error when it cannot be started or ends abnormally.
int RunInFullProgram(const QStringList& words);

} // namespace quorra::cli
