/*
 * Writes one line in UTF-8 to standard output or standard error, adding the newline itself.
 */
#include "cli/Console.h"

#include <cstdio>

namespace quorra::cli {

void PrintLine(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

void PrintError(const QString& text) {
    std::fputs(text.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

} // namespace quorra::cli
