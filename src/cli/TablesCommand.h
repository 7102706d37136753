#pragma once

#include "cli/CommandLine.h"

namespace quorra::cli {

// quorra-cli tables import | export | show, the action given apart from its arguments. Returns
// the exit status; throws UsageError on bad arguments and Error on failure.
int RunTablesCommand(const QString& action, CommandLine& arguments);

} // namespace quorra::cli
