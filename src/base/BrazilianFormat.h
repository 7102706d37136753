#pragma once

#include "base/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// Texts of numbers and dates in Brazilian form, whatever the machine's locale: decimal comma,
// "." between thousands where a display format asks for it, dd/mm/yyyy.
namespace quorra {

// Display format "#,##0.00": 1.234,56 (half away from zero at the cent); ungrouped 1234,56.
QString FormatMoney(Money value, bool grouped = true);
// A real number with a fixed number of decimals, optionally grouped ("#,##0.000000000").
QString FormatFixed(long double value, int decimals, bool grouped = false);

// General number format: at most 15 significant digits, no grouping, no trailing zeros
// (1500; 1234,5). Money and scaled decimals are written exactly.
QString GeneralNumberText(double value);
QString GeneralMoneyText(Money value);
QString GeneralScaledText(qint64 scaled, int scale);

QString DateText(const QDate& date);
// The date, a space and hh:mm:ss; the time is left out when it is exactly midnight.
QString TimestampText(const QDateTime& dateTime);
// Display format "DD/MM/YYYY HH:NN": the date and the time to the minute; empty for a null value.
QString DateTimeToMinuteText(const QDateTime& dateTime);

enum class Grouping { Refuse, Accept };
// An exact decimal text ("-1234,5678", "1,5E3"; with Grouping::Accept also "1.234,56") as an
// integer count of 10^-scale, ties to even beyond the scale. std::nullopt when it is not a
// number or does not fit.
std::optional<qint64> ParseScaled(QStringView text, int scale,
                                  Grouping grouping = Grouping::Refuse);
std::optional<Money> ParseMoney(QStringView text, Grouping grouping = Grouping::Refuse);
// A typed number that ParseMoney refuses only for its size: 100.000.000.000.000 or more.
bool IsBeyondMoneyRange(QStringView text, Grouping grouping = Grouping::Refuse);
std::optional<double> ParseReal(QStringView text, Grouping grouping = Grouping::Refuse);
// dd/mm/yyyy (day and month may have one digit; a two-digit year lies in 1950 to 2049).
std::optional<QDate> ParseDate(QStringView text);
// A date as people type it: what ParseDate reads, or the digits alone, ddmmaa or ddmmaaaa
// ("010318" and "01032018" are 01/03/2018).
std::optional<QDate> ParseTypedDate(QStringView text);
// The largest amount a user may type (999.999.999,99, either sign): a claim's figures stay far
// below it, and the totals built from such amounts still fit the windows' fields.
constexpr Money kMaximumTypedAmount = Money::fromUnits(9'999'999'999'900);
bool IsTypedAmountInRange(Money value);
// "O valor máximo é 999.999.999,99.", for an amount beyond kMaximumTypedAmount.
QString AmountLimitMessage();
// The one message for a typed text that is no date.
QString InvalidDateMessage(QStringView typed);
// A date, optionally followed by hh:mm or hh:mm:ss.
std::optional<QDateTime> ParseTimestamp(QStringView text);

} // namespace quorra
