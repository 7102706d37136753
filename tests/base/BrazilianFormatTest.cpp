#include "base/BrazilianFormat.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace quorra {
namespace {

TEST(BrazilianFormat, MoneyDisplay) {
    EXPECT_EQ(FormatMoney(Money::fromUnits(12345600)), QStringLiteral("1.234,56"));
    EXPECT_EQ(FormatMoney(Money::fromUnits(0)), QStringLiteral("0,00"));
    EXPECT_EQ(FormatMoney(Money::fromUnits(-12345650)), QStringLiteral("-1.234,57"));
    EXPECT_EQ(FormatMoney(Money::fromUnits(12345649)), QStringLiteral("1.234,56"));
    EXPECT_EQ(FormatMoney(Money::fromUnits(-49)), QStringLiteral("0,00"));
    EXPECT_EQ(FormatMoney(Money::fromUnits(10000000000000)), QStringLiteral("1.000.000.000,00"));
    EXPECT_EQ(FormatMoney(Money::fromUnits(-123456789), false), QStringLiteral("-12345,68"));
}

TEST(BrazilianFormat, FixedDecimals) {
    EXPECT_EQ(FormatFixed(1.234567891L, 9), QStringLiteral("1,234567891"));
    EXPECT_EQ(FormatFixed(1234.5L, 2, true), QStringLiteral("1.234,50"));
    EXPECT_EQ(FormatFixed(-0.001L, 2), QStringLiteral("0,00"));
}

TEST(BrazilianFormat, GeneralNumbers) {
    EXPECT_EQ(GeneralMoneyText(Money::fromUnits(15000000)), QStringLiteral("1500"));
    EXPECT_EQ(GeneralMoneyText(Money::fromUnits(12345000)), QStringLiteral("1234,5"));
    EXPECT_EQ(GeneralMoneyText(Money::fromUnits(-5666667)), QStringLiteral("-566,6667"));
    EXPECT_EQ(GeneralMoneyText(Money::fromUnits(1)), QStringLiteral("0,0001"));
    EXPECT_EQ(GeneralScaledText(1250, 2), QStringLiteral("12,5"));
    EXPECT_EQ(GeneralScaledText(58000, 4), QStringLiteral("5,8"));
    EXPECT_EQ(GeneralNumberText(1.238423845), QStringLiteral("1,238423845"));
    EXPECT_EQ(GeneralNumberText(1), QStringLiteral("1"));
    EXPECT_EQ(GeneralNumberText(0.1 + 0.2), QStringLiteral("0,3"));
    EXPECT_EQ(GeneralNumberText(1e-6), QStringLiteral("1E-6"));
    EXPECT_EQ(GeneralNumberText(123456789012345678.0), QStringLiteral("1,23456789012346E17"));
}

TEST(BrazilianFormat, TextsDoNotDependOnTheLocale) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(GeneralNumberText(1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(DateText(QDate(2005, 3, 9)), QStringLiteral("09/03/2005"));
    EXPECT_EQ(ParseMoney(u"1234,5"), Money::fromUnits(12345000));
    QLocale::setDefault(saved);
}

TEST(BrazilianFormat, Dates) {
    EXPECT_EQ(DateText(QDate(2005, 3, 9)), QStringLiteral("09/03/2005"));
    EXPECT_EQ(TimestampText(QDateTime(QDate(2026, 12, 15), QTime(4, 27, 5))),
              QStringLiteral("15/12/2026 04:27:05"));
    EXPECT_EQ(TimestampText(QDateTime(QDate(2026, 12, 15), QTime(0, 0))),
              QStringLiteral("15/12/2026"));
    EXPECT_EQ(DateTimeToMinuteText(QDateTime(QDate(2026, 12, 15), QTime(0, 0, 59))),
              QStringLiteral("15/12/2026 00:00"));
    EXPECT_EQ(DateTimeToMinuteText(QDateTime()), QString());
    EXPECT_EQ(ParseDate(u"09/03/2005"), QDate(2005, 3, 9));
    EXPECT_EQ(ParseDate(u"9/3/2005"), QDate(2005, 3, 9));
    EXPECT_EQ(ParseDate(u"09/03/49"), QDate(2049, 3, 9));
    EXPECT_EQ(ParseDate(u"09/03/50"), QDate(1950, 3, 9));
    EXPECT_FALSE(ParseDate(u"31/02/2005"));
    EXPECT_FALSE(ParseDate(u"2005-03-09"));
    EXPECT_FALSE(ParseDate(u"03/09"));
    EXPECT_EQ(ParseTimestamp(u"15/12/2026 04:27:05"),
              QDateTime(QDate(2026, 12, 15), QTime(4, 27, 5)));
    EXPECT_EQ(ParseTimestamp(u"15/12/2026"), QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
    EXPECT_FALSE(ParseTimestamp(u"15/12/2026 25:00"));
}

TEST(BrazilianFormat, ParsingIsExact) {
    const struct {
        const char16_t* text;
        int scale;
        std::optional<qint64> expected;
    } cases[] = {
        {u"3721,52", 4, 37215200},    {u"-0,0001", 4, -1},
        {u"1500", 4, 15000000},       {u"1,23455", 4, 12346},
        {u"1,23445", 4, 12344},       {u"1,234450001", 4, 12345},
        {u"0,00005", 4, 0},           {u"1,5E3", 2, 150000},
        {u"12,5", 2, 1250},           {u"+7", 0, 7},
        {u"", 4, std::nullopt},       {u"1.234,56", 4, std::nullopt},
        {u"12,3,4", 4, std::nullopt}, {u"abc", 4, std::nullopt},
        {u"1,5x", 4, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseScaled(c.text, c.scale), c.expected)
            << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(ParseScaled(u"1.234,56", 2, Grouping::Accept), 123456);
    EXPECT_EQ(ParseScaled(u"1234,56", 2, Grouping::Accept), 123456);
}

TEST(BrazilianFormat, RealsRoundTrip) {
    for (const double value : {1.238423845, 70.778253444764, 0.1, 123456.789, 1e-6, 3e20}) {
        const auto parsed = ParseReal(GeneralNumberText(value));
        ASSERT_TRUE(parsed);
        EXPECT_NEAR(*parsed, value, std::fabs(value) * 1e-14);
    }
    EXPECT_FALSE(ParseReal(u"1,0,0"));
}

} // namespace
} // namespace quorra
