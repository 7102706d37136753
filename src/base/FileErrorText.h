#pragma once

#include <QString>

class QFileDevice;

namespace quorra {

// Why a file operation failed, in Portuguese: the system's common causes are translated ("o
// arquivo ou a pasta não existe", "o disco está cheio"); any other becomes a short sentence of the
// kind of failure, so that no English system text reaches the user.
QString FileErrorText(const QFileDevice& file);
// The same translation for a system error text alone (strerror's words), with the sentence to
// use when the text is not a known one.
QString SystemErrorText(const QString& systemText, const QString& fallback);

} // namespace quorra
