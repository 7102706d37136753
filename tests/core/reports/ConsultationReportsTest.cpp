/*
 * Checks the input rules and queries behind the consultation reports. IndexPeriodFor and
 * MonthRangeFor turn the typed limits into either a range or the message to show. The row queries
 * read the shipped tables, and each report builder lays those rows out as a titled, formatted
 * table. The range tests run table-driven cases through a variant that holds either the range or
 * the message. They compare which alternative came back before reading it, so a wrong kind fails
 * first.
 */
#include "core/reports/ConsultationReports.h"

#include "core/database/Schema.h"
#include "core/reference/ConsultationQueries.h"
#include "core/reports/ReportFixtures.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

namespace quorra {
namespace {

using namespace Qt::StringLiterals;

const QString kPeriodMessage = u"Período Final deve ser maior ou igual ao Período Inicial."_s;
const QString kMonthMessage = u"Mês/Ano Final deve ser maior ou igual ao Mês/Ano Inicial."_s;

TEST(ConsultationRanges, IndexPeriodTakesDefaultsAndRefusesAnEndBeforeTheStart) {
    // A fixed today keeps the default end predictable: 2005-06-10 plus 60 days is 2005-08-09, the
    // end expected when both dates are empty, while an empty start becomes 1900-01-01.
    const QDate today(2005, 6, 10);
    const struct {
        QDate start;
        QDate end;
        std::variant<IndexPeriod, QString> expected;
    } cases[] = {
        {{}, {}, IndexPeriod{QDate(1900, 1, 1), QDate(2005, 8, 9)}},
        {QDate(2005, 1, 1), QDate(2005, 1, 31), IndexPeriod{QDate(2005, 1, 1), QDate(2005, 1, 31)}},
        {QDate(2005, 2, 1), QDate(2005, 1, 31), kPeriodMessage},
        // A start after today + 60 days with an empty end shows just that day.
        {QDate(2006, 1, 1), {}, IndexPeriod{QDate(2006, 1, 1), QDate(2006, 1, 1)}},
    };
    for (const auto& c : cases) {
        const auto period = IndexPeriodFor(c.start, c.end, today);
        // ASSERT rather than EXPECT, because reading the wrong alternative with std::get below
        // would throw.
        ASSERT_EQ(period.index(), c.expected.index());
        if (const auto* message = std::get_if<QString>(&period)) {
            EXPECT_EQ(*message, std::get<QString>(c.expected));
        } else {
            EXPECT_EQ(std::get<IndexPeriod>(period).start, std::get<IndexPeriod>(c.expected).start);
            EXPECT_EQ(std::get<IndexPeriod>(period).end, std::get<IndexPeriod>(c.expected).end);
        }
    }
    // The initial start is the first day of today's month: 2005-06-12 gives 2005-06-01.
    EXPECT_EQ(InitialIndexStart(QDate(2005, 6, 12)), QDate(2005, 6, 1));
}

TEST(ConsultationRanges, MonthRangeOpensEmptyEndsAndCountsBadFieldsAsZero) {
    // Fields are initial month, initial year, final month, final year. Months are keyed as year *
    // 12 + month, an empty end opens the range up to 30000, and a field that does not read as a
    // number counts as 0. In the last case month 0 of 2000 is key 2000 * 12, which equals December
    // 1999 (1999 * 12 + 12), before June 2004, so the message comes back.
    const struct {
        const char16_t* fields[4];
        std::variant<MonthKeyRange, QString> expected;
    } cases[] = {
        {{u"6", u"2004", u"", u""}, MonthKeyRange{2004 * 12 + 6, 30000}},
        {{u"", u"", u"", u""}, MonthKeyRange{0, 30000}},
        {{u"6", u"2004", u"12", u"2004"}, MonthKeyRange{2004 * 12 + 6, 2004 * 12 + 12}},
        {{u"x", u"2004", u"", u"2005"}, MonthKeyRange{2004 * 12, 2005 * 12}},
        // An empty final year left as 2000 by the year edit ends the range in December 1999.
        {{u"6", u"2004", u"", u"2000"}, kMonthMessage},
    };
    for (const auto& c : cases) {
        const auto range =
            MonthRangeFor(QString::fromUtf16(c.fields[0]), QString::fromUtf16(c.fields[1]),
                          QString::fromUtf16(c.fields[2]), QString::fromUtf16(c.fields[3]));
        ASSERT_EQ(range.index(), c.expected.index());
        if (const auto* message = std::get_if<QString>(&range)) {
            EXPECT_EQ(*message, std::get<QString>(c.expected));
        } else {
            EXPECT_EQ(std::get<MonthKeyRange>(range).fromKey,
                      std::get<MonthKeyRange>(c.expected).fromKey);
            EXPECT_EQ(std::get<MonthKeyRange>(range).toKey,
                      std::get<MonthKeyRange>(c.expected).toKey);
        }
    }
    // The initial band month goes back one year to the first of the month: 2005-06-10 gives
    // 2004-06-01.
    EXPECT_EQ(InitialBandMonth(QDate(2005, 6, 10)), QDate(2004, 6, 1));
}

// Opens a program with the shipped reference tables, which the queries and reports below read.
class ShippedTables : public ::testing::Test {
protected:
    test::TestProgram program{test::TestProgram::Tables::Shipped};
};

TEST_F(ShippedTables, QueriesGiveTheRangeLatestFirst) {
    // Both ends are included: 1 to 3 February 1991 gives three rows, latest first.
    const std::vector<Row> days =
        DailyIndexRows(program.database(), QDate(1991, 2, 1), QDate(1991, 2, 3));
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days.front().date(u"Data"), QDate(1991, 2, 3));
    EXPECT_EQ(days.back().date(u"Data"), QDate(1991, 2, 1));

    const std::vector<Row> wages =
        MonthlyRows(program.database(), u"VALORES"_s, 1964 * 12 + 3, 1964 * 12 + 5);
    ASSERT_EQ(wages.size(), 3u);
    EXPECT_EQ(wages.front().integer(u"Mes"), 5);
    EXPECT_EQ(wages.back().integer(u"Mes"), 3);
}

TEST_F(ShippedTables, EachReportShowsItsTitleHeadingsAndFormats) {
    // Reduces a report to text lines. The first cell of the first header row is the title and the
    // second header row holds the column headings. Each body row follows, its cells joined by '|'.
    // Only the first section is read, and it must have at least two header rows.
    const auto report = [&](const ReportDocument& document) {
        const ReportSection& section = document.sections.at(0);
        EXPECT_TRUE(test::RowsCoverTheirColumns(document));
        QStringList lines{section.pageHeader[0].cells[0].text,
                          test::CellTexts(section.pageHeader[1]).join(u'|')};
        for (const ReportRow& row : section.body)
            lines << test::CellTexts(row).join(u'|');
        return lines;
    };

    // Dates print as dd/MM/yyyy and indices with 13 decimals. Money and percentages use '.'
    // grouping and ',' decimals, and band columns without a value print 0,00.
    EXPECT_EQ(
        report(DailyIndexReport(
            DailyIndexRows(program.database(), QDate(1991, 2, 1), QDate(1991, 2, 1)))),
        QStringList({u"Índices Diários"_s, u"Data|Índice"_s, u"01/02/1991|70,7782534447640"_s}));
    EXPECT_EQ(report(InssBandsReport(
                  MonthlyRows(program.database(), u"FAIXASINSS"_s, 1994 * 12 + 7, 1994 * 12 + 7))),
              QStringList({u"Faixas de INSS"_s,
                           u"Mês/Ano|Limite Minimo|Limite 1|% 1|Limite 2|% 2|Limite 3|% 3|"
                           u"Limite 4|% 4|Limite 5|% 5"_s,
                           u"07/1994|64,79|174,86|7,77|291,43|8,77|582,86|9,77|0,00|0,00|0,00|"
                           u"0,00"_s}));
    EXPECT_EQ(report(IncomeTaxBandsReport(
                  MonthlyRows(program.database(), u"FAIXASIR"_s, 1996 * 12 + 1, 1996 * 12 + 1))),
              QStringList({u"Faixas de IR"_s,
                           u"Mês/Ano|Limite Minimo|Limite 1|% 1|Dedução 1|Limite 2|% 2|"
                           u"Dedução 2|Limite 3|% 3|Dedução 3|% Máx.|Ded. Máx.|Ded. Base"_s,
                           u"01/1996|900,00|1.800,00|15,00|135,00|0,00|0,00|0,00|0,00|0,00|"
                           u"0,00|25,00|315,00|0,00"_s}));
    EXPECT_EQ(
        report(MinimumWageReport(
            MonthlyRows(program.database(), u"VALORES"_s, 1964 * 12 + 3, 1964 * 12 + 3))),
        QStringList({u"Valores Mensais"_s, u"Mês/Ano|Salário Mínimo"_s, u"03/1964|42.000,00"_s}));
}

} // namespace
} // namespace quorra
