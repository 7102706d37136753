#include "core/engine/ChargesFixture.h"
#include "core/engine/FgtsItem.h"

#include <gtest/gtest.h>

namespace quorra::test {
namespace {

// The days of a month that bear the deposit on the salary and the fine, out of 30, as before
// (the days after the start day) and by the days worked.
struct MonthDaysCase {
    const char* what;
    QDate start;
    QDate end;
    int year;
    int month;
    int asBefore;
    int daysWorked;
};

class FgtsMonthDays : public testing::TestWithParam<MonthDaysCase> {};

TEST_P(FgtsMonthDays, CountsTheDaysOfTheContractInItsFirstAndLastMonth) {
    const MonthDaysCase& c = GetParam();
    EXPECT_EQ(FgtsItem::monthDays(c.year, c.month, c.start, c.end, ReflexRule::AsBefore),
              c.asBefore);
    EXPECT_EQ(FgtsItem::monthDays(c.year, c.month, c.start, c.end, ReflexRule::CourtPractice),
              c.daysWorked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FgtsMonthDays,
    testing::Values(MonthDaysCase{"start on the 24th of a 31-day month: 24 to 31 are 8 days",
                                  QDate(2010, 8, 24), QDate(2011, 2, 28), 2010, 8, 7, 8},
                    MonthDaysCase{"start on the 10th of a 31-day month", QDate(2004, 3, 10),
                                  QDate(2004, 12, 31), 2004, 3, 21, 22},
                    MonthDaysCase{"start on the 1st of a 30-day month", QDate(2004, 4, 1),
                                  QDate(2004, 12, 31), 2004, 4, 29, 30},
                    MonthDaysCase{"start on the 1st of a 31-day month", QDate(2004, 3, 1),
                                  QDate(2004, 12, 31), 2004, 3, 30, 30},
                    MonthDaysCase{"start on 1 February of a common year", QDate(2005, 2, 1),
                                  QDate(2005, 12, 31), 2005, 2, 27, 30},
                    MonthDaysCase{"start on 2 February of a common year", QDate(2005, 2, 2),
                                  QDate(2005, 12, 31), 2005, 2, 26, 27},
                    MonthDaysCase{"start on the last day of the month", QDate(2004, 3, 31),
                                  QDate(2004, 12, 31), 2004, 3, 30, 1},
                    MonthDaysCase{"a month inside the contract", QDate(2004, 3, 10),
                                  QDate(2004, 12, 15), 2004, 7, 30, 30},
                    MonthDaysCase{"end on the 15th", QDate(2004, 3, 10), QDate(2004, 6, 15), 2004,
                                  6, 15, 15},
                    MonthDaysCase{"end on the last day of a 30-day month", QDate(2004, 3, 10),
                                  QDate(2004, 6, 30), 2004, 6, 30, 30},
                    MonthDaysCase{"end on the 30th of a 31-day month", QDate(2004, 3, 10),
                                  QDate(2004, 7, 30), 2004, 7, 30, 30},
                    MonthDaysCase{"end on 28 February of a leap year", QDate(2003, 3, 10),
                                  QDate(2004, 2, 28), 2004, 2, 28, 28},
                    MonthDaysCase{"end on 28 February of a common year", QDate(2004, 3, 10),
                                  QDate(2005, 2, 28), 2005, 2, 30, 30},
                    MonthDaysCase{"start and end in one month: before the start rule, now 10 to 20",
                                  QDate(2004, 3, 10), QDate(2004, 3, 20), 2004, 3, 21, 11}));

// A contract from 10/03/2004 to 15/05/2004 at 1,000.00 a month, corrected by the factors 2.5
// (March) and 2 (April and May). April carries a claimed salary of 500.00 and overtime of
// 100.00 claimed for its reflexes only.
class FgtsRun : public ChargesFixture {
protected:
    FgtsRun() {
        insertContract(QDate(2004, 3, 10), QDate(2004, 5, 15), QDate(2004, 6, 1), Amount("1000"));
        program.insertIndex(QDate(2004, 4, 1), 125);
        program.insertIndex(QDate(2004, 5, 1), 125);
        program.insertIndex(QDate(2004, 6, 1), 250);
        openStatement();
        services.ensureStatementMonth(QDate(2004, 4, 1), kCase);
        StatementMonth& april = month(2004, 4);
        april.salary = Amount("500");
        april.overtime = Amount("100");
        april.onlyReflexOvertime = QStringLiteral("S");
    }

    // The FGTS row: 8 %, 40 % fine, deposits on the period and on the claimed salary and
    // overtime, period March to May 2004.
    Row fgtsRow() const {
        Row row = newRow(QStringLiteral("TAB_FGTS"));
        row.setInteger(u"TIPO_PERCENTUAL", 2);
        row.setInteger(u"TIPO_MULTA", 2);
        row.setText(u"IND_APURA_PERIODO", QStringLiteral("S"));
        row.setText(u"IND_APURA_VERBAS_RESCISOR", QStringLiteral("S"));
        row.setText(u"IND_SALARIO", QStringLiteral("S"));
        row.setText(u"IND_HORA_EXTRA", QStringLiteral("S"));
        row.setInteger(u"ANO_INICIAL", 2004);
        row.setInteger(u"MES_INICIAL", 3);
        row.setInteger(u"ANO_FINAL", 2004);
        row.setInteger(u"MES_FINAL", 5);
        return row;
    }

    Money calculate(ReflexRule rule = ReflexRule::AsBefore) {
        return modules.fgts.calculateFgts(kCase, QDate(2004, 3, 10), QDate(2004, 5, 15), rule);
    }

    std::array<Money, 3> monthly() {
        return {month(2004, 3).fgts, month(2004, 4).fgts, month(2004, 5).fgts};
    }
};

struct FgtsCase {
    const char* what;
    void (*adjust)(Row& row);
    std::array<const char*, 3> monthly; // March, April, May
    const char* total;                  // March × 2.5 + April × 2 + May × 2
};

class FgtsCases : public FgtsRun, public testing::WithParamInterface<FgtsCase> {};

TEST_P(FgtsCases, WritesEveryMonthAndStoresTheCorrectedTotal) {
    const FgtsCase& param = GetParam();
    Row row = fgtsRow();
    param.adjust(row);
    store(row);

    const Money total = calculate();

    const std::array<Money, 3> expected = {Amount(param.monthly[0]), Amount(param.monthly[1]),
                                           Amount(param.monthly[2])};
    EXPECT_EQ(monthly(), expected);
    EXPECT_EQ(total, Amount(param.total));
    EXPECT_EQ(stored(QStringLiteral("TAB_FGTS")).money(u"VALOR_APURADO"), total);
    EXPECT_EQ(modules.fgts.fgtsTotal(kCase), total);
}

// March counts 21 of 30 days, May 15. Deposits: salary × 8 % × days / 30 and the claimed
// earnings × 8 %; fine: (earnings + salary) × 8 % × days / 30 × 40 %.
INSTANTIATE_TEST_SUITE_P(
    Cases, FgtsCases,
    testing::Values(
        FgtsCase{"deposits and the 40 % fine", [](Row&) {}, {"78.40", "168", "56"}, "644"},
        FgtsCase{"the 40 % fine without the deposits",
                 [](Row& row) {
                     row.setText(u"IND_APURA_PERIODO", QStringLiteral("N"));
                     row.setText(u"IND_APURA_VERBAS_RESCISOR", QStringLiteral("N"));
                 },
                 {"22.40", "48", "16"},
                 "184"},
        FgtsCase{"deposits without a fine",
                 [](Row& row) { row.setInteger(u"TIPO_MULTA", 0); },
                 {"56", "120", "40"},
                 "460"},
        FgtsCase{"temporary contract at 2 % with the 20 % fine",
                 [](Row& row) {
                     row.setInteger(u"TIPO_PERCENTUAL", 1);
                     row.setInteger(u"TIPO_MULTA", 1);
                 },
                 {"16.80", "36", "12"},
                 "138"},
        FgtsCase{"the fine on the claimed deposits, all of them claimed, as on every deposit",
                 [](Row& row) { row.setText(u"IND_MULTA_SOBRE_APURADO", QStringLiteral("S")); },
                 {"78.40", "168", "56"},
                 "644"},
        // Without the period, the fine on every deposit still counts the salary of each month:
        // March 1,000 × 8 % × 21/30 × 40 % = 22.40, April 40 + 1,500 × 8 % × 40 % = 88, May 16.
        FgtsCase{"deposits on the claimed salary only, the fine on every deposit",
                 [](Row& row) { row.setText(u"IND_APURA_PERIODO", QStringLiteral("N")); },
                 {"22.40", "88", "16"},
                 "264"},
        // The fine on the claimed deposits: April 500 × 8 % = 40 and its 40 %, 16.
        FgtsCase{"deposits on the claimed salary only, the fine on them",
                 [](Row& row) {
                     row.setText(u"IND_APURA_PERIODO", QStringLiteral("N"));
                     row.setText(u"IND_MULTA_SOBRE_APURADO", QStringLiteral("S"));
                 },
                 {"0", "56", "0"},
                 "112"},
        FgtsCase{"months outside the FGTS period bear nothing",
                 [](Row& row) { row.setInteger(u"MES_INICIAL", 4); },
                 {"0", "168", "56"},
                 "448"}));

TEST_F(FgtsRun, CountsTheDaysWorkedInTheFirstMonthByTheCourtsRule) {
    // March counts 10 to 31, 22 days (as before 21): deposit 1,000.00 × 8 % × 22/30 = 58.666…
    // → 58.6667 and fine part × 40 % = 23.466… → 23.4667, together 82.1334. Total
    // 82.1334 × 2.5 + 168 × 2 + 56 × 2 = 653.3335.
    store(fgtsRow());
    const Money total = calculate(ReflexRule::CourtPractice);
    const std::array<Money, 3> expected = {Amount("82.1334"), Amount("168"), Amount("56")};
    EXPECT_EQ(monthly(), expected);
    EXPECT_EQ(total, Amount("653.3335"));
}

TEST_F(FgtsRun, ChargesOvertimeOnlyInMonthsWhereItIsClaimedItself) {
    // Overtime is 100.00 in April; its deposit (8.00) and fine part (3.20) follow the month's
    // reflex-only mark: "N" charges it, "S" and an unmarked month do not.
    store(fgtsRow());
    const std::pair<std::optional<QString>, const char*> marks[] = {
        {QStringLiteral("S"), "168"}, {std::nullopt, "168"}, {QStringLiteral("N"), "179.20"}};
    for (const auto& [mark, april] : marks) {
        month(2004, 4).onlyReflexOvertime = mark;
        calculate();
        EXPECT_EQ(month(2004, 4).fgts, Amount(april))
            << mark.value_or(QStringLiteral("(empty)")).toStdString();
    }
}

// The most common claim: the employer deposited the salary's FGTS and paid its fine at the
// dismissal; the deposits and the 40 % are claimed on the overtime alone (100.00 in April).
TEST_F(FgtsRun, FinesOnlyTheOvertimeDepositsWhenTheFineIsOnTheClaimedDeposits) {
    month(2004, 4).onlyReflexOvertime = QStringLiteral("N");
    Row row = fgtsRow();
    row.setText(u"IND_APURA_PERIODO", QStringLiteral("N"));
    row.setText(u"IND_SALARIO", QStringLiteral("N"));
    row.setText(u"IND_MULTA_SOBRE_APURADO", QStringLiteral("S"));
    store(row);

    // April: 100 × 8 % = 8.00 and 8.00 × 40 % = 3.20; nothing in March and May. On every
    // deposit the fine would also count the salary: 22.40 + 43.20 + 16, 174.40 corrected.
    const Money total = calculate();
    const std::array<Money, 3> expected = {Amount("0"), Amount("11.20"), Amount("0")};
    EXPECT_EQ(monthly(), expected);
    EXPECT_EQ(total, Amount("22.40"));
}

TEST_F(FgtsRun, BuildsTheContractMonthsForTheFineAndWritesThemBack) {
    store(fgtsRow());
    calculate();
    closeStatement();
    const QVariant written = database.scalar(
        QStringLiteral(
            "SELECT COUNT(*) FROM TAB_DEMONSTRATIVO_MENSAL WHERE PROCESSO_ID = ? AND FGTS <> 0"),
        {kCase});
    EXPECT_EQ(written.toInt(), 3);
}

TEST_F(FgtsRun, RefusesAMissingRowOrAnIncompletePeriod) {
    EXPECT_EQ(CalculationMessage([&] { calculate(); }),
              QStringLiteral("FGTS: mês inválido (0/0)."));

    Row row = fgtsRow();
    row.setNull(u"MES_FINAL");
    store(row);
    EXPECT_EQ(CalculationMessage([&] { calculate(); }),
              QStringLiteral("FGTS: mês inválido (0/2004)."));
    EXPECT_TRUE(stored(QStringLiteral("TAB_FGTS")).isNull(u"VALOR_APURADO"));
}

} // namespace
} // namespace quorra::test
