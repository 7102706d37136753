#pragma once

#include "cli/CommandLine.h"

namespace quorra::cli {

// quorra-cli compare: the comparison of two calculated case files, on the console or as PDF or
// plain text. Returns the exit status; throws UsageError on bad arguments and Error on failure.
// Needs a QGuiApplication for --pdf.
int RunCompareCommand(CommandLine& arguments);

} // namespace quorra::cli
