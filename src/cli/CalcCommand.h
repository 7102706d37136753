#pragma once

#include "cli/CalcWorker.h"
#include "cli/CommandLine.h"

#include <QStringList>

namespace quorra::cli {

// quorra-cli calc: for each case file, what a user gets who opens it and presses "&Calcular ";
// the case is written back (to -o with one file, else in place). Returns 1 when any file
// failed; throws UsageError on bad arguments and Error when the program folder cannot be used.
int RunCalcCommand(CommandLine& arguments);

// Calculates the files, `jobs` of them side by side (each worker with its own session and
// database), and prints each file's lines in the order of the files. One failing file never
// stops the others; returns 1 when any failed.
int CalculateCaseFiles(const CalcOptions& options, const QStringList& files, int jobs);

} // namespace quorra::cli
