#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quorra {

// The monthly hour divisor of the overtime and night-premium rows as the hour-value dialogs
// show and take it: 220 is "220 - (8 Horas Diárias)", 180 "180 - (6 Horas Diárias)", any other
// number itself.
QStringList HourDivisorItems();
QString HourDivisorText(qint64 divisor);
// The divisor of a chosen or typed text; std::nullopt when the text holds no whole number.
std::optional<int> HourDivisorOfText(const QString& text);

} // namespace quorra
