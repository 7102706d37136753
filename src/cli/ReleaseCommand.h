#pragma once

#include "cli/CommandLine.h"

namespace quorra::cli {

// quorra-cli release keygen | sign | version: what a publisher needs to put a calculator on the
// download server. Returns the exit status; throws UsageError on bad arguments and Error on
// failure.
int RunReleaseCommand(const QString& action, CommandLine& arguments);

} // namespace quorra::cli
