/*
 * Maps the monthly hour divisor between its stored number and the texts a combo box shows: 220 and
 * 180 have labelled items, and any other number is shown and typed as itself.
 */
#include "core/entry/HourDivisor.h"

namespace quorra {

namespace {

const QString& EightHours() {
    static const QString text = QStringLiteral("220 - (8 Horas Diárias)");
    return text;
}

const QString& SixHours() {
    static const QString text = QStringLiteral("180 - (6 Horas Diárias)");
    return text;
}

} // namespace

QStringList HourDivisorItems() {
    return {EightHours(), SixHours()};
}

QString HourDivisorText(qint64 divisor) {
    if (divisor == 220)
        return EightHours();
    if (divisor == 180)
        return SixHours();
    return QString::number(divisor);
}

std::optional<int> HourDivisorOfText(const QString& text) {
    const QString trimmed = text.trimmed();
    // A chosen item is matched by its whole text before the text is read as a plain number.
    if (trimmed == EightHours())
        return 220;
    if (trimmed == SixHours())
        return 180;
    // Zero, negatives, non-numbers and values above 32767 give nullopt; "160" gives 160.
    bool ok = false;
    const int divisor = trimmed.toInt(&ok);
    // The column is a small integer; a divisor is a positive count of hours.
    if (!ok || divisor <= 0 || divisor > 32767)
        return std::nullopt;
    return divisor;
}

} // namespace quorra
