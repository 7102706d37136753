/*
 * Every prompt becomes a line on standard error prefixed with the file name; confirmations answer
 * no.
 */
#include "cli/ImportWarnings.h"

#include "cli/Console.h"

namespace quorra::cli {

bool ImportWarnings::confirm(const QString& message) {
    warn(message);
    return false;
}

void ImportWarnings::warn(const QString& message) const {
    PrintError(QStringLiteral("%1: %2").arg(m_file, message));
}

} // namespace quorra::cli
