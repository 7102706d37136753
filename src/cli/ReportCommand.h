#pragma once

#include "cli/CommandLine.h"

namespace quorra::cli {

// quorra-cli report: the calculation reports of a case file as PDF, RTF or plain text. Returns
// the exit status; throws UsageError on bad arguments and Error on failure. Needs a
// QGuiApplication.
int RunReportCommand(CommandLine& arguments);

} // namespace quorra::cli
