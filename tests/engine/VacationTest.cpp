/*
 * Tests the vacation item, which keeps one TAB_FERIAS row per acquisition period.
 * CreateVacationDefaults cuts the contract into yearly periods running from the start date to the
 * day before the next anniversary; the last period ends at the dismissal and is the only one
 * claimed. CalculateVacation then stores a base and an amount due for each claimed period, with
 * the third and double pay as flagged, corrected to four decimals, and puts the nominal pay into
 * the statement month of the dismissal. SQL updates stand in for the user's edits between the two
 * steps.
 */
#include "AnnualCase.h"
#include "shell/Error.h"

#include <gtest/gtest.h>

namespace quorra::test {
namespace {

const QDate kStart(2003, 3, 10);
const QDate kDismissal(2005, 8, 25);

// claimed is checked against both IND_FERIAS and IND_TERCO.
struct Period {
    QDate first;
    QDate last;
    const char* claimed;
    int months;
};

void ExpectPeriods(AnnualCase& c, const std::vector<Period>& expected) {
    const std::vector<Row> rows = c.rows(u"TAB_FERIAS");
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].date(u"PERIODO_INICIAL"), expected[i].first);
        EXPECT_EQ(rows[i].date(u"PERIODO_FINAL"), expected[i].last);
        EXPECT_EQ(rows[i].text(u"IND_FERIAS"), QString::fromLatin1(expected[i].claimed));
        EXPECT_EQ(rows[i].text(u"IND_TERCO"), QString::fromLatin1(expected[i].claimed));
        EXPECT_EQ(rows[i].integer(u"NUMERO_MESES"), expected[i].months);
    }
}

// CreateVacationDefaults takes the end before the start; this helper puts them in calendar order.
void CreateDefaults(AnnualCase& c, const QDate& start, const QDate& end) {
    c.modules().dmFerias.CreateVacationDefaults(end, start, AnnualCase::kCaseId);
}

Money Calculate(AnnualCase& c) {
    return c.calculate(
        [&](const Row& record) { return c.modules().dmFerias.CalculateVacation(record); });
}

// Keeps only the last period of the standard contract and sets its claim.
void ClaimLastPeriod(AnnualCase& c, const char* vacation, const char* third, const char* twice) {
    // Dates are compared as ISO text, so this drops the two full periods and leaves the one ending
    // at the dismissal.
    c.database().execute(QStringLiteral("DELETE FROM TAB_FERIAS WHERE PERIODO_FINAL < ?"),
                         {QStringLiteral("2005-08-25")});
    c.database().execute(
        QStringLiteral("UPDATE TAB_FERIAS SET IND_FERIAS = ?, IND_TERCO = ?, IND_DOBRO = ?"),
        {QString::fromLatin1(vacation), QString::fromLatin1(third), QString::fromLatin1(twice)});
}

struct DefaultsCase {
    QDate start;
    QDate end;
    std::vector<Period> expected;
};

class VacationDefaults : public testing::TestWithParam<DefaultsCase> {};

// The update date equals the end, so no correction applies.
TEST_P(VacationDefaults, ClaimOnlyThePeriodCutByTheDismissal) {
    const DefaultsCase& param = GetParam();
    AnnualCase c(param.start, param.end, param.end);
    CreateDefaults(c, param.start, param.end);
    ExpectPeriods(c, param.expected);
}

// The last period, from 10 March to 25 August 2005, counts 6 months. A period that ends on the day
// before the anniversary is the only period and the one claimed, with 12 months from the 10th or
// the 20th but 11 from the 16th.
INSTANTIATE_TEST_SUITE_P(
    AcquisitionPeriods, VacationDefaults,
    testing::Values(DefaultsCase{kStart,
                                 kDismissal,
                                 {{kStart, QDate(2004, 3, 9), "N", 12},
                                  {QDate(2004, 3, 10), QDate(2005, 3, 9), "N", 12},
                                  {QDate(2005, 3, 10), kDismissal, "S", 6}}},
                    DefaultsCase{QDate(2004, 3, 10),
                                 QDate(2005, 3, 9),
                                 {{QDate(2004, 3, 10), QDate(2005, 3, 9), "S", 12}}},
                    DefaultsCase{QDate(2004, 3, 16),
                                 QDate(2005, 3, 15),
                                 {{QDate(2004, 3, 16), QDate(2005, 3, 15), "S", 11}}},
                    DefaultsCase{QDate(2004, 3, 20),
                                 QDate(2005, 3, 19),
                                 {{QDate(2004, 3, 20), QDate(2005, 3, 19), "S", 12}}}));

// A 30-day notice that reflects on vacation adds one month to the last period alone, 6 to 7.
TEST(VacationDefaultsRows, NoticeProjectionAddsToTheLastPeriodOnly) {
    AnnualCase c(kStart, kDismissal, kDismissal);
    Row notice(CaseTable(u"TAB_AVISO_PREVIO"));
    notice.setInteger(u"PROCESSO_ID", AnnualCase::kCaseId);
    notice.setInteger(u"QUANTIDADE_DIAS", 30);
    notice.setText(u"IND_REFLEXO_FERIAS", QStringLiteral("S"));
    c.insert(notice);
    CreateDefaults(c, kStart, kDismissal);
    ExpectPeriods(c, {{kStart, QDate(2004, 3, 9), "N", 12},
                      {QDate(2004, 3, 10), QDate(2005, 3, 9), "N", 12},
                      {QDate(2005, 3, 10), kDismissal, "S", 7}});
}

// IND_REFERENCIA U means the last salary; M, used below, means the average of the period.
TEST(VacationDefaultsRows, NewRowsTakeTheLastSalaryOfTheFixedPartSingly) {
    AnnualCase c(kStart, kDismissal, kDismissal);
    CreateDefaults(c, kStart, kDismissal);
    for (const Row& row : c.rows(u"TAB_FERIAS")) {
        EXPECT_EQ(row.text(u"IND_DOBRO"), QStringLiteral("N"));
        EXPECT_EQ(row.text(u"IND_REFERENCIA"), QStringLiteral("U"));
        EXPECT_EQ(row.text(u"SOBRE_SALARIO_FIXO"), QStringLiteral("S"));
        EXPECT_EQ(row.text(u"SOBRE_SALARIO_VARIAVEL"), QStringLiteral("N"));
        EXPECT_EQ(row.text(u"SOBRE_RSR"), QStringLiteral("N"));
    }
}

// Unclaimed periods do not count as existing rows; the defaults then skip the periods the case
// already holds, keeping what the user set in them.
TEST(VacationDefaultsRows, SkipPeriodsTheCaseAlreadyHolds) {
    AnnualCase c(kStart, kDismissal, kDismissal);
    Row kept(CaseTable(u"TAB_FERIAS"));
    kept.setInteger(u"PROCESSO_ID", AnnualCase::kCaseId);
    kept.setDate(u"PERIODO_INICIAL", QDate(2004, 3, 10));
    kept.setDate(u"PERIODO_FINAL", QDate(2005, 3, 9));
    kept.setText(u"IND_FERIAS", QStringLiteral("N"));
    kept.setText(u"IND_TERCO", QStringLiteral("N"));
    kept.setInteger(u"NUMERO_MESES", 5);
    c.insert(kept);

    // The kept row stays with its 5 months, and the two periods it lacks are added around it.
    CreateDefaults(c, kStart, kDismissal);
    ExpectPeriods(c, {{kStart, QDate(2004, 3, 9), "N", 12},
                      {QDate(2004, 3, 10), QDate(2005, 3, 9), "N", 5},
                      {QDate(2005, 3, 10), kDismissal, "S", 6}});

    // A case that claims a period is left as it is.
    c.database().execute(QStringLiteral("DELETE FROM TAB_FERIAS WHERE PERIODO_INICIAL = ?"),
                         {QStringLiteral("2003-03-10")});
    CreateDefaults(c, kStart, kDismissal);
    EXPECT_EQ(c.rows(u"TAB_FERIAS").size(), 2u);
}

// The dates are given reversed, so the end falls before the start.
TEST(VacationDefaultsRows, RefuseAContractThatEndsBeforeItStarts) {
    AnnualCase c(kStart, kDismissal, kDismissal);
    try {
        CreateDefaults(c, kDismissal, kStart);
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Férias: a data da Dispensa deve ser MAIOR que o "
                                                  "Inicio do Pacto."));
    }
    // Missing dates are refused as well, and neither attempt writes a row.
    EXPECT_THROW(CreateDefaults(c, QDate(), QDate()), Error);
    EXPECT_TRUE(c.rows(u"TAB_FERIAS").empty());
}

struct ClaimCase {
    const char* vacation;
    const char* third;
    const char* twice;
    // due is the stored amount; statement is the pay put into the August 2005 statement month.
    Money due;
    Money statement;
};

class VacationClaim : public testing::TestWithParam<ClaimCase> {};

// Six months of 1,200 give 600 of pay and 200 for the third. Double pay doubles both, to 1,600,
// and the statement month shows 1,200. Without the third the due is 600; with only the third it is
// 200. The statement keeps 600 unless double pay is set.
TEST_P(VacationClaim, ProportionalPayAndThirdOfSixMonths) {
    const ClaimCase& param = GetParam();
    AnnualCase c(kStart, kDismissal, kDismissal);
    CreateDefaults(c, kStart, kDismissal);
    ClaimLastPeriod(c, param.vacation, param.third, param.twice);

    EXPECT_EQ(Calculate(c), param.due);

    const Row period = c.rows(u"TAB_FERIAS").front();
    EXPECT_EQ(period.money(u"BASE_CALCULO"), Amount(1200));
    EXPECT_EQ(period.money(u"VALOR_DEVIDO"), param.due);
    EXPECT_EQ(c.statementMonth(2005, 8).ferias, param.statement);
}

INSTANTIATE_TEST_SUITE_P(Claims, VacationClaim,
                         testing::Values(ClaimCase{"S", "S", "N", Amount(800), Amount(600)},
                                         ClaimCase{"S", "S", "S", Amount(1600), Amount(1200)},
                                         ClaimCase{"S", "N", "N", Amount(600), Amount(600)},
                                         ClaimCase{"N", "S", "N", Amount(200), Amount(600)}));

// Units hold four decimals: the due is 987.6543 and the base 1,481.4815, with no rounding to the
// cent, and VacationTotal returns the same due.
TEST(VacationCalculation, CorrectsToTheTenThousandthNotTheCent) {
    AnnualCase c(kStart, kDismissal, QDate(2005, 9, 15), 123.4567891);
    CreateDefaults(c, kStart, kDismissal);

    // 800.00 × 1.234567891 and 1,200.00 × 1.234567891.
    EXPECT_EQ(Calculate(c), Money::fromUnits(9876543));
    const Row period = c.rows(u"TAB_FERIAS").back();
    EXPECT_EQ(period.money(u"VALOR_DEVIDO"), Money::fromUnits(9876543));
    EXPECT_EQ(period.money(u"BASE_CALCULO"), Money::fromUnits(14814815));
    EXPECT_EQ(c.modules().dmFerias.VacationTotal(AnnualCase::kCaseId), Money::fromUnits(9876543));
}

TEST(VacationCalculation, ReferenceChoosesLastSalaryOrPeriodAverage) {
    AnnualCase c(kStart, kDismissal, kDismissal);
    c.setVariableSalary(2005, 8, Amount(600));
    CreateDefaults(c, kStart, kDismissal);
    c.database().execute(QStringLiteral("UPDATE TAB_FERIAS SET SOBRE_SALARIO_VARIAVEL = 'S'"));

    // Last salary: 1,200 + 600 of August.
    Calculate(c);
    EXPECT_EQ(c.rows(u"TAB_FERIAS").back().money(u"BASE_CALCULO"), Amount(1800));

    // Average of March to August 2005: 1,200 + 600 ÷ 6.
    c.database().execute(QStringLiteral("UPDATE TAB_FERIAS SET IND_REFERENCIA = 'M'"));
    Calculate(c);
    EXPECT_EQ(c.rows(u"TAB_FERIAS").back().money(u"BASE_CALCULO"), Amount(1300));
    // Half of 1,300 is 650, plus a third of that, 216.6667.
    EXPECT_EQ(c.rows(u"TAB_FERIAS").back().money(u"VALOR_DEVIDO"), Amount(866.6667));
}

// The message gives the start of the period as dd/MM/yyyy.
TEST(VacationCalculation, PeriodWithoutAnEndStopsNamingIt) {
    AnnualCase c(kStart, kDismissal, kDismissal);
    CreateDefaults(c, kStart, kDismissal);
    c.database().execute(QStringLiteral("UPDATE TAB_FERIAS SET PERIODO_FINAL = NULL"));
    try {
        Calculate(c);
        FAIL() << "no error";
    } catch (const CalculationError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Férias: o período aquisitivo iniciado em "
                                                  "10/03/2005 não tem Período Final válido."));
    }
}

} // namespace
} // namespace quorra::test
