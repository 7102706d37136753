/*
 * Tests the thirteenth-salary item, which keeps one TAB_13_SALARIO row per contract year.
 * CreateThirteenthDefaults writes those rows with the months counted in each year and a claim only
 * on the dismissal year; the notice months are added when the notice reflects on the thirteenth.
 * CalculateThirteenth then stores a base and an amount due for each claimed year, corrected by the
 * index, and puts the nominal amount into the statement month of the year's reference month. Claim
 * and raw SQL updates stand in for edits the user makes between creating the defaults and
 * calculating.
 */
#include "AnnualCase.h"
#include "shell/Error.h"

#include <gtest/gtest.h>

namespace quorra::test {
namespace {

// The contract spans three calendar years: May to December 2003, all of 2004, and January to
// August 2005.
const QDate kStart(2003, 5, 10);
const QDate kDismissal(2005, 8, 20);

// Any IND_CALCULA other than S reads as "N", so the claim can be compared as a C string.
struct YearRow {
    int year;
    const char* claimed;
    int months;
};

std::vector<YearRow> YearRows(AnnualCase& c) {
    std::vector<YearRow> years;
    for (const Row& row : c.rows(u"TAB_13_SALARIO")) {
        years.push_back({static_cast<int>(row.integer(u"ANO")),
                         row.text(u"IND_CALCULA") == QLatin1String("S") ? "S" : "N",
                         static_cast<int>(row.integer(u"NUMERO_MESES"))});
    }
    return years;
}

// Compares the years in stored order; the ASSERT on size leaves only this helper. SCOPED_TRACE
// labels each failure with its year.
void ExpectYears(AnnualCase& c, const std::vector<YearRow>& expected) {
    const std::vector<YearRow> years = YearRows(c);
    ASSERT_EQ(years.size(), expected.size());
    for (size_t i = 0; i < years.size(); ++i) {
        SCOPED_TRACE(expected[i].year);
        EXPECT_EQ(years[i].year, expected[i].year);
        EXPECT_STREQ(years[i].claimed, expected[i].claimed);
        EXPECT_EQ(years[i].months, expected[i].months);
    }
}

// Must run before CreateThirteenthDefaults for the projection to see the notice.
void InsertNotice(AnnualCase& c, int days, const char* onThirteenth, const char* onVacation) {
    Row notice(CaseTable(u"TAB_AVISO_PREVIO"));
    notice.setInteger(u"PROCESSO_ID", AnnualCase::kCaseId);
    notice.setInteger(u"QUANTIDADE_DIAS", days);
    notice.setText(u"IND_REFLEXO_13_SALARIO", QString::fromLatin1(onThirteenth));
    notice.setText(u"IND_REFLEXO_FERIAS", QString::fromLatin1(onVacation));
    notice.setText(u"SOBRE_SALARIO_FIXO", QStringLiteral("S"));
    c.insert(notice);
}

// A negative months value leaves NUMERO_MESES as stored.
void Claim(AnnualCase& c, int year, const char* claimed, int months = -1) {
    c.database().execute(
        QStringLiteral(
            "UPDATE TAB_13_SALARIO SET IND_CALCULA = ? WHERE PROCESSO_ID = ? AND ANO = ?"),
        {QString::fromLatin1(claimed), AnnualCase::kCaseId, year});
    if (months >= 0) {
        c.database().execute(QStringLiteral("UPDATE TAB_13_SALARIO SET NUMERO_MESES = ? "
                                            "WHERE PROCESSO_ID = ? AND ANO = ?"),
                             {months, AnnualCase::kCaseId, year});
    }
}

Money Calculate(AnnualCase& c) {
    return c.calculate(
        [&](const Row& record) { return c.modules().dm13.CalculateThirteenth(record); });
}

// Throws when the year is absent, which fails the test that calls it.
Row YearOf(const std::vector<Row>& rows, int year) {
    for (const Row& row : rows) {
        if (row.integer(u"ANO") == year)
            return row;
    }
    throw std::runtime_error("no such year");
}

struct DefaultsCase {
    QDate start;
    QDate end;
    std::vector<YearRow> expected;
};

class ThirteenthDefaults : public testing::TestWithParam<DefaultsCase> {};

// The update date equals the end, so no correction applies; every year of the contract gets a row,
// even with 0 months.
TEST_P(ThirteenthDefaults, CountWholeTwelfthsFromTheFifteenth) {
    const DefaultsCase& param = GetParam();
    AnnualCase c(param.start, param.end, param.end);
    c.modules().dm13.CreateThirteenthDefaults(AnnualCase::kCaseId);
    ExpectYears(c, param.expected);
}

// A start on the 15th counts its month and a start on the 16th does not: from 16 March to 20
// October gives 7, from 15 March gives 8. An end on the 20th counts its month and an end on the
// 10th does not, so ending on 10 January 2005 leaves that year at 0. Only the last year is
// claimed.
INSTANTIATE_TEST_SUITE_P(
    CountedMonths, ThirteenthDefaults,
    testing::Values(
        DefaultsCase{QDate(2005, 1, 10), QDate(2005, 10, 20), {{2005, "S", 10}}},
        DefaultsCase{QDate(2005, 1, 10), QDate(2005, 10, 10), {{2005, "S", 9}}},
        DefaultsCase{QDate(2005, 3, 16), QDate(2005, 10, 20), {{2005, "S", 7}}},
        DefaultsCase{QDate(2005, 3, 15), QDate(2005, 10, 20), {{2005, "S", 8}}},
        DefaultsCase{QDate(2005, 3, 20), QDate(2005, 3, 25), {{2005, "S", 0}}},
        DefaultsCase{kStart, kDismissal, {{2003, "N", 8}, {2004, "N", 12}, {2005, "S", 8}}},
        DefaultsCase{
            kStart, QDate(2005, 12, 20), {{2003, "N", 8}, {2004, "N", 12}, {2005, "S", 12}}},
        DefaultsCase{kStart, QDate(2005, 1, 10), {{2003, "N", 8}, {2004, "N", 12}, {2005, "S", 0}}},
        DefaultsCase{QDate(2003, 12, 20), QDate(2004, 8, 20), {{2003, "N", 0}, {2004, "S", 8}}}));

struct ProjectionCase {
    int days;
    const char* reflects;
    int months;
};

class ThirteenthProjection : public testing::TestWithParam<ProjectionCase> {};

// The notice months are days ÷ 30 rounded half to even and go only to 2005: 45 days add 2 (8 to
// 10), 75 add 2, 33 and 30 add 1, and a notice that does not reflect adds nothing.
TEST_P(ThirteenthProjection, AddsTheNoticeMonthsToTheDismissalYearOnly) {
    const ProjectionCase& param = GetParam();
    AnnualCase c(kStart, kDismissal, kDismissal);
    InsertNotice(c, param.days, param.reflects, "N");
    c.modules().dm13.CreateThirteenthDefaults(AnnualCase::kCaseId);
    ExpectYears(c, {{2003, "N", 8}, {2004, "N", 12}, {2005, "S", param.months}});
}

INSTANTIATE_TEST_SUITE_P(HalfToEven, ThirteenthProjection,
                         testing::Values(ProjectionCase{45, "S", 10}, ProjectionCase{75, "S", 10},
                                         ProjectionCase{33, "S", 9}, ProjectionCase{30, "S", 9},
                                         ProjectionCase{45, "N", 8}));

// New rows are based on the fixed salary alone and have no amount due yet.
TEST(ThirteenthDefaultsRows, BaseOnTheFixedSalaryAloneAndLeaveExistingRowsAlone) {
    AnnualCase c(kStart, kDismissal, kDismissal);
    Tdm13& thirteenth = c.modules().dm13;
    thirteenth.CreateThirteenthDefaults(AnnualCase::kCaseId);
    for (const Row& row : c.rows(u"TAB_13_SALARIO")) {
        EXPECT_EQ(row.text(u"SOBRE_SALARIO_FIXO"), QStringLiteral("S"));
        for (const char16_t* flag :
             {u"SOBRE_DIFERENCA_SALARIAL", u"SOBRE_SALARIO_VARIAVEL", u"SOBRE_HORA_EXTRA",
              u"SOBRE_NOTURNO", u"SOBRE_INSALUBRIDADE", u"SOBRE_PERICULOSIDADE", u"SOBRE_RSR"})
            EXPECT_EQ(row.text(flag), QStringLiteral("N"));
        EXPECT_TRUE(row.isNull(u"VALOR_DEVIDO"));
    }

    // A second run adds no rows and keeps the 2004 row as edited, with its claim and 5 months.
    Claim(c, 2004, "S", 5);
    thirteenth.CreateThirteenthDefaults(AnnualCase::kCaseId);
    ExpectYears(c, {{2003, "N", 8}, {2004, "S", 5}, {2005, "S", 8}});
}

// The message names the item and the two dates.
TEST(ThirteenthDefaultsRows, RefuseAContractThatEndsBeforeItStarts) {
    AnnualCase c(kStart, kDismissal, kDismissal);
    c.modules().dmComuns.SetContractEnd(QDate(2002, 1, 1));
    try {
        c.modules().dm13.CreateThirteenthDefaults(AnnualCase::kCaseId);
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("13º Salário: a data da Dispensa deve ser MAIOR que o Inicio do "
                                 "Pacto."));
    }
    // A missing end is refused as well, and neither attempt writes a row.
    c.modules().dmComuns.SetContractEnd(QDate());
    EXPECT_THROW(c.modules().dm13.CreateThirteenthDefaults(AnnualCase::kCaseId), Error);
    EXPECT_TRUE(c.rows(u"TAB_13_SALARIO").empty());
}

// 2005 takes August at a factor of 1, since the update date is the dismissal: 1,200 × 8 ÷ 12 gives
// 800, and the statement month holds the same 800. The unclaimed 2004 row keeps VALOR_DEVIDO null.
TEST(ThirteenthCalculation, DismissalYearTakesTheDismissalMonthAtFactorOne) {
    AnnualCase c(kStart, kDismissal, kDismissal);
    c.modules().dm13.CreateThirteenthDefaults(AnnualCase::kCaseId);

    EXPECT_EQ(Calculate(c), Amount(800));

    const Row year = YearOf(c.rows(u"TAB_13_SALARIO"), 2005);
    EXPECT_EQ(year.money(u"BASE_CALCULO"), Amount(1200));
    EXPECT_EQ(year.money(u"VALOR_DEVIDO"), Amount(800));
    EXPECT_EQ(c.statementMonth(2005, 8).decimoTerceiroSalario, Amount(800));
    EXPECT_TRUE(YearOf(c.rows(u"TAB_13_SALARIO"), 2004).isNull(u"VALOR_DEVIDO"));
}

TEST(ThirteenthCalculation, EarlierYearsTakeDecemberAndTheAmountsAreCorrectedToTheCent) {
    // The update date's index makes every month that ended before it worth 1.234567891.
    AnnualCase c(kStart, kDismissal, QDate(2005, 9, 15), 123.4567891);
    c.modules().dm13.CreateThirteenthDefaults(AnnualCase::kCaseId);
    // 2004 is claimed with all 12 months, so it pays the whole December base.
    Claim(c, 2004, "S");

    // 1,200.00 × 1.234567891 = 1,481.48; 800.00 × 1.234567891 = 987.65.
    EXPECT_EQ(Calculate(c), Amount(1481.48) + Amount(987.65));

    const std::vector<Row> rows = c.rows(u"TAB_13_SALARIO");
    // Both bases are the corrected 1,200, rounded to the cent; the statement months below keep the
    // nominal 1,200 and 800.
    EXPECT_EQ(YearOf(rows, 2004).money(u"BASE_CALCULO"), Amount(1481.48));
    EXPECT_EQ(YearOf(rows, 2004).money(u"VALOR_DEVIDO"), Amount(1481.48));
    EXPECT_EQ(YearOf(rows, 2005).money(u"BASE_CALCULO"), Amount(1481.48));
    EXPECT_EQ(YearOf(rows, 2005).money(u"VALOR_DEVIDO"), Amount(987.65));
    EXPECT_EQ(c.statementMonth(2004, 12).decimoTerceiroSalario, Amount(1200));
    EXPECT_EQ(c.statementMonth(2005, 8).decimoTerceiroSalario, Amount(800));
}

// Calculate returns only the claimed years, but ThirteenthTotal still sums 2,000: the 2004 row
// keeps the VALOR_DEVIDO of the first run after it is unclaimed.
TEST(ThirteenthCalculation, StoredTotalKeepsYearsNoLongerClaimed) {
    AnnualCase c(kStart, kDismissal, kDismissal);
    c.modules().dm13.CreateThirteenthDefaults(AnnualCase::kCaseId);
    Claim(c, 2004, "S");
    EXPECT_EQ(Calculate(c), Amount(2000));

    Claim(c, 2004, "N");
    EXPECT_EQ(Calculate(c), Amount(800));
    EXPECT_EQ(c.modules().dm13.ThirteenthTotal(AnnualCase::kCaseId), Amount(2000));
}

TEST(ThirteenthCalculation, VariableSalaryIsAveragedFromJanuaryToTheReferenceMonth) {
    AnnualCase c(kStart, kDismissal, kDismissal);
    c.setVariableSalary(2005, 2, Amount(400));
    c.setVariableSalary(2005, 8, Amount(400));
    c.setVariableSalary(2004, 12, Amount(900)); // outside the 2005 window
    c.modules().dm13.CreateThirteenthDefaults(AnnualCase::kCaseId);
    c.database().execute(QStringLiteral("UPDATE TAB_13_SALARIO SET SOBRE_SALARIO_VARIAVEL = 'S'"));

    // 800 over January to August is 100 a month: (1,200 + 100) × 8 ÷ 12, stored to the cent.
    EXPECT_EQ(Calculate(c), Amount(866.67));
    EXPECT_EQ(YearOf(c.rows(u"TAB_13_SALARIO"), 2005).money(u"BASE_CALCULO"), Amount(1300));
    // The statement month keeps four decimals, 866.6667, while the year row is rounded to the
    // cent.
    EXPECT_EQ(c.statementMonth(2005, 8).decimoTerceiroSalario, Money::fromUnits(8666667));
}

// The weekly-rest row on the fixed salary adds one sixth, 200, to the base; the first run still
// gives 800, because the year rows only take it once SOBRE_RSR is S.
TEST(ThirteenthCalculation, WeeklyRestAddsOneSixthToTheFixedSalary) {
    AnnualCase c(kStart, kDismissal, kDismissal);
    c.record().setText(u"CALCULA_RSR", QStringLiteral("S"));
    Row rest(CaseTable(u"TAB_RSR"));
    rest.setInteger(u"PROCESSO_ID", AnnualCase::kCaseId);
    rest.setText(u"SOBRE_SALARIO_FIXO", QStringLiteral("S"));
    c.insert(rest);
    c.modules().dm13.CreateThirteenthDefaults(AnnualCase::kCaseId);
    EXPECT_EQ(Calculate(c), Amount(800));

    c.database().execute(QStringLiteral("UPDATE TAB_13_SALARIO SET SOBRE_RSR = 'S'"));
    EXPECT_EQ(Calculate(c), Amount(933.33)); // 1,400.00 × 8 ÷ 12
}

// A year of 0 is refused with a message that quotes the stored value.
TEST(ThirteenthCalculation, YearRowWithoutAYearStopsTheRun) {
    AnnualCase c(kStart, kDismissal, kDismissal);
    c.modules().dm13.CreateThirteenthDefaults(AnnualCase::kCaseId);
    c.database().execute(QStringLiteral("UPDATE TAB_13_SALARIO SET ANO = 0 WHERE ANO = 2005"));
    try {
        Calculate(c);
        FAIL() << "no error";
    } catch (const CalculationError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("13º Salário: ano inválido (0)."));
    }
}

// A claimed year outside the contract (a year the notice projects into, or a broken case file):
// its reference month is the dismissal, its averaging window holds no month and counts 0, and
// the statement month of the year is built with the dismissal pay.
TEST(ThirteenthCalculation, YearAfterTheContractTakesTheDismissalPayWithoutAverages) {
    // The variable salaries of 2005 lie outside the empty window of 2006, so the base stays at the
    // 1,200 fixed salary and 1,200 × 2 ÷ 12 gives 200.
    AnnualCase c(kStart, kDismissal, QDate(2005, 9, 15), 120.0);
    for (int month = 1; month <= 8; ++month)
        c.setVariableSalary(2005, month, Amount(300));
    Row year(CaseTable(u"TAB_13_SALARIO"));
    year.setInteger(u"PROCESSO_ID", AnnualCase::kCaseId);
    year.setInteger(u"ANO", 2006);
    year.setText(u"IND_CALCULA", QStringLiteral("S"));
    year.setText(u"SOBRE_SALARIO_FIXO", QStringLiteral("S"));
    year.setText(u"SOBRE_SALARIO_VARIAVEL", QStringLiteral("S"));
    year.setInteger(u"NUMERO_MESES", 2);
    c.insert(year);

    // August 2006 ends after the update date: factor 1.
    EXPECT_EQ(Calculate(c), Amount(200));

    const Row stored = YearOf(c.rows(u"TAB_13_SALARIO"), 2006);
    EXPECT_EQ(stored.text(u"IND_CALCULA"), QStringLiteral("S"));
    EXPECT_EQ(stored.integer(u"NUMERO_MESES"), 2);
    EXPECT_EQ(stored.money(u"BASE_CALCULO"), Amount(1200));
    EXPECT_EQ(stored.money(u"VALOR_DEVIDO"), Amount(200));
    const StatementMonth august = c.statementMonth(2006, 8);
    EXPECT_EQ(august.salarioFixo, Amount(1200));
    EXPECT_EQ(august.decimoTerceiroSalario, Amount(200));
    EXPECT_EQ(c.statementMonthCount(), 2); // the dismissal month and August 2006
}

} // namespace
} // namespace quorra::test
