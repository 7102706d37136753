#include "base/BrazilianFormat.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace quorra {

namespace {

QString GroupThousands(const QString& digits) {
    QString grouped;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            grouped += QLatin1Char('.');
        grouped += digits[i];
    }
    return grouped;
}

// Writes |value| given as an exact count of 10^-scale with the decimal comma, optionally
// dropping trailing zeros of the fraction.
QString ScaledText(quint64 magnitude, int scale, bool negative, bool trimZeros, bool grouped) {
    // Case files write thousands of these: the text is put together in one small buffer.
    const size_t fractionSize = scale > 0 ? static_cast<size_t>(scale) : 0;
    std::array<char, std::numeric_limits<quint64>::digits10 + 1> buffer{};
    char* const last = std::to_chars(buffer.begin(), buffer.end(), magnitude).ptr;
    std::string digits(buffer.begin(), last);
    if (digits.size() <= fractionSize)
        digits.insert(0, fractionSize + 1 - digits.size(), '0');
    const size_t integerSize = digits.size() - fractionSize;
    size_t fractionEnd = digits.size();
    if (trimZeros) {
        while (fractionEnd > integerSize && digits[fractionEnd - 1] == '0')
            --fractionEnd;
    }
    std::string text;
    text.reserve(digits.size() + digits.size() / 3 + 2);
    if (negative)
        text += '-';
    for (size_t i = 0; i < integerSize; ++i) {
        if (grouped && i > 0 && (integerSize - i) % 3 == 0)
            text += '.';
        text += digits[i];
    }
    if (fractionEnd > integerSize) {
        text += ',';
        text.append(digits, integerSize, fractionEnd - integerSize);
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

quint64 Magnitude(qint64 v) {
    return v < 0 ? static_cast<quint64>(-(v + 1)) + 1 : static_cast<quint64>(v);
}

// A parsed decimal text: sign, significant digits and the power of ten of the last digit.
struct DecimalText {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

std::optional<DecimalText> SplitDecimal(QStringView text, Grouping grouping) {
    text = text.trimmed();
    DecimalText d;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        d.negative = text[i] == u'-';
        ++i;
    }
    bool anyDigit = false;
    bool inFraction = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            d.digits.push_back(static_cast<char>(c.unicode()));
            anyDigit = true;
            if (inFraction)
                --d.exponent;
        } else if (c == u',' && !inFraction) {
            inFraction = true;
        } else if (c == u'.' && grouping == Grouping::Accept && !inFraction && anyDigit) {
            // a thousands separator
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (i < text.size() && (text[i] == u'E' || text[i] == u'e')) {
        bool ok = false;
        const int e = text.mid(i + 1).toInt(&ok);
        if (!ok || e > 400 || e < -400)
            return std::nullopt;
        d.exponent += e;
        i = text.size();
    }
    if (i != text.size())
        return std::nullopt;
    return d;
}

} // namespace

QString FormatMoney(Money value, bool grouped) {
    // Half away from zero at the cent.
    const quint64 magnitude = Magnitude(value.units());
    const quint64 cents = (magnitude + 50) / 100;
    return ScaledText(cents, 2, value.units() < 0 && cents != 0, false, grouped);
}

QString FormatFixed(long double value, int decimals, bool grouped) {
    // A damaged value may have hundreds of integer digits: ask for the length first.
    const int length = std::snprintf(nullptr, 0, "%.*Lf", decimals, std::fabs(value));
    std::string buffer(static_cast<size_t>(std::max(length, 0)) + 1, '\0');
    std::snprintf(buffer.data(), buffer.size(), "%.*Lf", decimals, std::fabs(value));
    QString text = QString::fromLatin1(buffer.c_str());
    QString integer = text.section(QLatin1Char('.'), 0, 0);
    const QString fraction = text.section(QLatin1Char('.'), 1);
    if (grouped)
        integer = GroupThousands(integer);
    QString result = integer;
    if (decimals > 0)
        result += QLatin1Char(',') + fraction;
    const bool allZero = std::all_of(result.cbegin(), result.cend(), [](QChar c) {
        return c == QLatin1Char('0') || c == QLatin1Char('.') || c == QLatin1Char(',');
    });
    if (value < 0 && !allZero)
        result.prepend(QLatin1Char('-'));
    return result;
}

QString GeneralNumberText(double value) {
    if (value == 0)
        return QStringLiteral("0");
    const double magnitude = std::fabs(value);
    char buffer[64];
    if (magnitude >= 1e-5 && magnitude < 1e15) {
        std::snprintf(buffer, sizeof buffer, "%.15g", value);
        QString text = QString::fromLatin1(buffer);
        if (text.contains(QLatin1Char('e'))) {
            // %g chose an exponent for a value inside the fixed range: write it out in full.
            std::snprintf(buffer, sizeof buffer, "%.*f", 20, value);
            text = QString::fromLatin1(buffer);
        }
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
        return text.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    std::snprintf(buffer, sizeof buffer, "%.14E", value);
    QString text = QString::fromLatin1(buffer);
    QString mantissa = text.section(QLatin1Char('E'), 0, 0);
    const int exponent = text.section(QLatin1Char('E'), 1).toInt();
    while (mantissa.endsWith(QLatin1Char('0')))
        mantissa.chop(1);
    if (mantissa.endsWith(QLatin1Char('.')))
        mantissa.chop(1);
    return mantissa.replace(QLatin1Char('.'), QLatin1Char(',')) + QLatin1Char('E') +
           QString::number(exponent);
}

QString GeneralMoneyText(Money value) {
    return GeneralScaledText(value.units(), 4);
}

QString GeneralScaledText(qint64 scaled, int scale) {
    return ScaledText(Magnitude(scaled), scale, scaled < 0, true, false);
}

QString DateText(const QDate& date) {
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString TimestampText(const QDateTime& dateTime) {
    QString text = DateText(dateTime.date());
    if (dateTime.time() != QTime(0, 0))
        text += QLatin1Char(' ') + dateTime.time().toString(QStringLiteral("HH:mm:ss"));
    return text;
}

QString DateTimeToMinuteText(const QDateTime& dateTime) {
    if (!dateTime.isValid())
        return {};
    return DateText(dateTime.date()) + QLatin1Char(' ') +
           dateTime.time().toString(QStringLiteral("HH:mm"));
}

std::optional<qint64> ParseScaled(QStringView text, int scale, Grouping grouping) {
    auto d = SplitDecimal(text, grouping);
    if (!d)
        return std::nullopt;
    // Shift so that the last digit has the weight 10^-scale.
    std::string digits = d->digits;
    const int shift = d->exponent + scale;
    if (shift > 0)
        digits.append(static_cast<size_t>(shift), '0');
    std::string kept = digits;
    bool roundUp = false;
    if (shift < 0) {
        const auto drop = static_cast<size_t>(-shift);
        if (digits.size() <= drop)
            digits.insert(0, drop + 1 - digits.size(), '0');
        kept = digits.substr(0, digits.size() - drop);
        const std::string tail = digits.substr(digits.size() - drop);
        const std::string half = std::string("5").append(drop - 1, '0');
        roundUp = tail > half || (tail == half && (kept.back() - '0') % 2 == 1);
    }
    const size_t first = kept.find_first_not_of('0');
    kept = first == std::string::npos ? std::string("0") : kept.substr(first);
    if (kept.size() > 18)
        return std::nullopt;
    qint64 value = std::stoll(kept) + (roundUp ? 1 : 0);
    return d->negative ? -value : value;
}

std::optional<Money> ParseMoney(QStringView text, Grouping grouping) {
    const auto units = ParseScaled(text, 4, grouping);
    if (!units)
        return std::nullopt;
    return Money::fromUnits(*units);
}

bool IsBeyondMoneyRange(QStringView text, Grouping grouping) {
    const auto d = SplitDecimal(text, grouping);
    if (!d)
        return false;
    // The digits before the decimal point, leading zeros aside.
    const size_t first = d->digits.find_first_not_of('0');
    if (first == std::string::npos)
        return false;
    const long long integerDigits = static_cast<long long>(d->digits.size() - first) + d->exponent;
    return integerDigits > 14;
}

std::optional<double> ParseReal(QStringView text, Grouping grouping) {
    const auto d = SplitDecimal(text, grouping);
    if (!d)
        return std::nullopt;
    const std::string literal =
        (d->negative ? "-" : "") + d->digits + "e" + std::to_string(d->exponent);
    const double value = std::strtod(literal.c_str(), nullptr);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<QDate> ParseDate(QStringView text) {
    const QStringList parts = text.trimmed().toString().split(QLatin1Char('/'));
    if (parts.size() != 3)
        return std::nullopt;
    bool okDay = false, okMonth = false, okYear = false;
    const int day = parts[0].toInt(&okDay);
    const int month = parts[1].toInt(&okMonth);
    int year = parts[2].toInt(&okYear);
    if (!okDay || !okMonth || !okYear || parts[0].size() > 2 || parts[1].size() > 2)
        return std::nullopt;
    if (parts[2].size() <= 2)
        year += year < 50 ? 2000 : 1900;
    else if (parts[2].size() != 4)
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QDate> ParseTypedDate(QStringView text) {
    const QStringView trimmed = text.trimmed();
    const bool digitsOnly =
        std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (digitsOnly && (trimmed.size() == 6 || trimmed.size() == 8)) {
        const QString slashed = QStringLiteral("%1/%2/%3")
                                    .arg(trimmed.left(2).toString(), trimmed.mid(2, 2).toString(),
                                         trimmed.mid(4).toString());
        return ParseDate(slashed);
    }
    return ParseDate(trimmed);
}

bool IsTypedAmountInRange(Money value) {
    return value <= kMaximumTypedAmount && Money() - value <= kMaximumTypedAmount;
}

QString AmountLimitMessage() {
    return QStringLiteral("O valor máximo é %1.").arg(FormatMoney(kMaximumTypedAmount));
}

QString InvalidDateMessage(QStringView typed) {
    return QStringLiteral("\"%1\" não é uma data válida. Informe a data como dd/mm/aaaa.")
        .arg(typed.trimmed());
}

std::optional<QDateTime> ParseTimestamp(QStringView text) {
    const QString trimmed = text.trimmed().toString();
    const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
    const auto date = ParseDate(QStringView(trimmed).left(space < 0 ? trimmed.size() : space));
    if (!date)
        return std::nullopt;
    if (space < 0)
        return QDateTime(*date, QTime(0, 0));
    const QString timeText = trimmed.mid(space + 1).trimmed();
    QTime time = QTime::fromString(timeText, QStringLiteral("H:mm:ss"));
    if (!time.isValid())
        time = QTime::fromString(timeText, QStringLiteral("H:mm"));
    if (!time.isValid())
        return std::nullopt;
    return QDateTime(*date, time);
}

} // namespace quorra
