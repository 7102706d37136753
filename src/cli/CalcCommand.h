#pragma once

#include "cli/CommandLine.h"

namespace quorra::cli {

// quorra-cli calc: for each case file, what a user gets who opens it and presses "&Calcular ";
// the case is written back (to -o with one file, else in place). Returns 1 when any file
// failed; throws UsageError on bad arguments and Error when the program folder cannot be used.
int RunCalcCommand(CommandLine& arguments);

QString CalcUsage();

} // namespace quorra::cli
