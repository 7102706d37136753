#pragma once

#include <QString>

namespace quorra::cli {

// Lines on standard output and standard error, in UTF-8.
void PrintLine(const QString& text);
void PrintError(const QString& text);

} // namespace quorra::cli
