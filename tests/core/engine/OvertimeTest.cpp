/*
 * Checks the overtime item and the statement averages built on it. calculateOvertime turns stored
 * overtime periods into per-month amounts, hour counts in hundredths and hour values. It also
 * writes a corrected total to every period row, and overtimeReflex later averages these results.
 * statementAverage reads hour values, hours and amounts straight from statement months that a test
 * sets by hand.
 */
#include "base/Error.h"
#include "core/engine/EarningsFixture.h"

namespace quorra::test {
namespace {

// A window of the whole of 2005, as before.
const ReflexWindow kYear2005{QDate(2005, 1, 1), QDate(2005, 12, 31), QDate(2005, 12, 31),
                             ReflexRule::AsBefore};

// A case from January to December 2005 with a fixed salary of 2,200.00 (an hour of 10.00 at
// the divisor 220) and the statement open.
class OvertimeTest : public EarningsFixture {
protected:
    void SetUp() override {
        insertContract(QDate(2005, 1, 1), QDate(2005, 12, 31), QDate(2006, 1, 1), Amount("2200"));
    }

    // Builds a 2005 period at 50 % overtime and 20 % night premium with the divisor 220, paid in
    // full on the fixed salary. With 2,200.00 a day hour is 15.00 and a night hour 18.00.
    Row period(int sequence, int firstMonth, int lastMonth, int dayHours, int nightHours) {
        Row row = periodRow(QStringLiteral("TAB_HORAS_EXTRAS"), 2005, firstMonth, lastMonth);
        row.setInteger(u"SEQUENCIAL", sequence);
        row.setInteger(u"IND_DIVISOR_HORA", 220);
        row.setDecimal(u"PERCENTUAL", 50);
        row.setDecimal(u"ACRESCIMO_NOTURNO", 20);
        row.setText(u"IND_APENAS_ADICIONAL", QStringLiteral("N"));
        row.setText(u"IND_SALARIO_FIXO", QStringLiteral("S"));
        row.setDecimal(u"NUMERO_MEDIO_DIURNO", dayHours);
        row.setDecimal(u"NUMERO_MEDIO_NOTURNO", nightHours);
        return row;
    }

    OvertimeItem& overtime = modules.overtime;
    StatementAverages& averages = modules.averages;
};

// Holds one month's inputs with the expected amount and the expected day and night hour values;
// name labels the instantiated test.
struct HourCase {
    const char* name;
    QString onlyPremium; // IND_APENAS_ADICIONAL
    int divisor;
    int dayHours;
    int nightHours;
    Money amount;
    Money dayValue;
    Money nightValue;
};

class OvertimeHourTest : public OvertimeTest, public ::testing::WithParamInterface<HourCase> {};

TEST_P(OvertimeHourTest, AmountOfAMonth) {
    const HourCase& c = GetParam();
    Row row = period(1, 3, 3, c.dayHours, c.nightHours);
    row.setText(u"IND_APENAS_ADICIONAL", c.onlyPremium);
    row.setInteger(u"IND_DIVISOR_HORA", c.divisor);
    store(row);
    openStatement();
    EXPECT_EQ(overtime.calculateOvertime(kCase), c.amount);
    const StatementMonth& march = month(2005, 3);
    EXPECT_EQ(march.overtime, c.amount);
    EXPECT_EQ(march.dayOvertimeHourValue, c.dayValue);
    EXPECT_EQ(march.nightOvertimeHourValue, c.nightValue);
    EXPECT_EQ(march.dayOvertimeHours, c.dayHours * 100);
    EXPECT_EQ(march.nightOvertimeHours, c.nightHours * 100);
    EXPECT_EQ(march.onlyReflexOvertime, QStringLiteral("N"));
}

// Premium only keeps just the overtime part: a day hour is 10.00 × 50 % = 5.00, and a night hour
// is 20 % of that, 1.00. A divisor of 0 is read as 220. At 180 an hour is 12.2222, so a day hour
// is 18.3333. Ten hours give 183.3333, taken from the unrounded value, and a night hour is exactly
// 22.00.
INSTANTIATE_TEST_SUITE_P(Hours, OvertimeHourTest,
                         ::testing::Values(HourCase{"day", QStringLiteral("N"), 220, 10, 0,
                                                    Amount("150"), Amount("15"), Amount("18")},
                                           HourCase{"night", QStringLiteral("N"), 220, 0, 10,
                                                    Amount("180"), Amount("15"), Amount("18")},
                                           HourCase{"dayPremiumOnly", QStringLiteral("S"), 220, 10,
                                                    0, Amount("50"), Amount("5"), Amount("1")},
                                           HourCase{"nightPremiumOnly", QStringLiteral("S"), 220, 0,
                                                    10, Amount("10"), Amount("5"), Amount("1")},
                                           HourCase{"divisorZeroIs220", QStringLiteral("N"), 0, 10,
                                                    10, Amount("330"), Amount("15"), Amount("18")},
                                           HourCase{"divisor180", QStringLiteral("N"), 180, 10, 0,
                                                    Money::fromUnits(1833333),
                                                    Money::fromUnits(183333),
                                                    Money::fromUnits(220000)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OvertimeTest, ExactHalvesRoundToEven) {
    // 966.405 ÷ 180 × 1.5 × 1.2 is exactly 9.66405 for a night overtime hour.
    database.execute(QStringLiteral(
        "UPDATE TAB_VARIACAO_SALARIAL SET SALARIO_FIXO = 9664050 WHERE ANO = 2005 AND MES = 3"));
    // With one night hour at divisor 180 the hour value is the whole amount. Both land on 9.6640
    // because a half at the fifth decimal place rounds to the even digit.
    Row row = period(1, 3, 3, 0, 1);
    row.setInteger(u"IND_DIVISOR_HORA", 180);
    store(row);
    openStatement();
    overtime.calculateOvertime(kCase);
    EXPECT_EQ(month(2005, 3).nightOvertimeHourValue, Money::fromUnits(96640));
    EXPECT_EQ(month(2005, 3).overtime, Money::fromUnits(96640));
}

TEST_F(OvertimeTest, PeriodsOverTheSameMonthAddUpAndAverageTheirHourValues) {
    store(period(1, 3, 4, 10, 0));
    Row second = period(2, 4, 4, 5, 0);
    // The second period covers only April, at 100 %, so a day hour is worth 20.00.
    second.setDecimal(u"PERCENTUAL", 100);
    store(second);
    openStatement();
    overtime.calculateOvertime(kCase);
    EXPECT_EQ(month(2005, 3).overtime, Amount("150"));
    const StatementMonth& april = month(2005, 4);
    EXPECT_EQ(april.overtime, Amount("150") + Amount("100"));
    EXPECT_EQ(april.dayOvertimeHours, 1500);
    // The hour value is the plain mean of 15.00 and 20.00. It is not weighted by hours, which
    // would give 16.6667.
    EXPECT_EQ(april.dayOvertimeHourValue, Amount("17.5"));
}

TEST_F(OvertimeTest, TotalIsCorrectedAndStoredInEveryRow) {
    store(period(1, 3, 4, 10, 0));
    store(period(2, 6, 6, 10, 0));
    // An index of 50 on March 1 doubles March's amount when corrected, while April and June keep
    // their nominal values.
    program.insertIndex(QDate(2005, 3, 1), 50.0);
    openStatement();
    // 150.00 × 2 in March, 150.00 in April and June.
    EXPECT_EQ(overtime.calculateOvertime(kCase), Amount("600"));
    // Each period row stores the case total, not its own share.
    for (const Row& row : rows(QStringLiteral("TAB_HORAS_EXTRAS")))
        EXPECT_EQ(row.money(u"VALOR_APURADO"), Amount("600"));
    EXPECT_EQ(overtime.overtimeTotal(kCase), Amount("600"));
}

TEST_F(OvertimeTest, OnlyReflexesKeepsTheStatementAndClaimsNothing) {
    Row row = period(1, 3, 3, 10, 0);
    row.setText(u"IND_APENAS_REFLEXO", QStringLiteral("S"));
    store(row);
    openStatement();
    // A reflex-only period still fills March in the statement but claims nothing and adds nothing
    // to the total.
    EXPECT_EQ(overtime.calculateOvertime(kCase), Money());
    EXPECT_EQ(month(2005, 3).overtime, Amount("150"));
    EXPECT_EQ(month(2005, 3).onlyReflexOvertime, QStringLiteral("S"));
    EXPECT_EQ(overtime.overtimeTotal(kCase), Money());
}

TEST_F(OvertimeTest, LastMonthBeforeTheFirstComputesTheFirstOnly) {
    // May to February is read as May alone, so February is never built.
    store(period(1, 5, 2, 10, 0));
    openStatement();
    EXPECT_EQ(overtime.calculateOvertime(kCase), Amount("150"));
    EXPECT_EQ(services.findStatementMonth(2005, 2), nullptr);
    EXPECT_EQ(month(2005, 5).overtime, Amount("150"));
}

TEST_F(OvertimeTest, EmptyPeriodStopsTheRunNamingTheItem) {
    Row row = period(1, 3, 3, 10, 0);
    // A null start year and month are read as 0, and the item rejects them, naming itself and the
    // month 0/0.
    row.setNull(u"ANO_INICIAL");
    row.setNull(u"MES_INICIAL");
    store(row);
    openStatement();
    EXPECT_EQ(CalculationMessage([&] { overtime.calculateOvertime(kCase); }),
              QStringLiteral("Horas Extras: mês inválido (0/0)."));
}

TEST_F(OvertimeTest, ReflexAveragesHoursAndHourValues) {
    store(period(1, 1, 12, 10, 0));
    openStatement();
    overtime.calculateOvertime(kCase);
    OvertimeReflexDetail detail;
    // Twelve equal months average to 10 hours at 15.00, so the reflex is 150.00 and the detail
    // keeps those parts.
    EXPECT_EQ(overtime.overtimeReflex(true, true, &detail, false, kYear2005, kCase), Amount("150"));
    EXPECT_EQ(detail.dayHours, Amount("10"));
    EXPECT_EQ(detail.dayHourValue, Amount("15"));
    EXPECT_EQ(detail.nightHours, Money());
    // The one-sixth add-on enters through the hours: 11.6667 × 15.00.
    EXPECT_EQ(overtime.overtimeReflex(true, true, nullptr, true, kYear2005, kCase),
              Money::fromUnits(1750005));
    // With the second flag false the reflex is zero and the detail is cleared.
    EXPECT_EQ(overtime.overtimeReflex(true, false, &detail, false, kYear2005, kCase), Money());
    EXPECT_EQ(detail.dayHours, Money());
}

// Averages over three months whose values are 300.00, 0 and 600.00.
class StatementAverageTest : public OvertimeTest {
protected:
    // Builds January to March by hand after opening the statement. The calculation is never run,
    // so statementAverage sees only these values. Hours are in hundredths: 20.50, 21.50 and 0.
    void SetUp() override {
        OvertimeTest::SetUp();
        openStatement();
        services.ensureStatementMonths(QDate(2005, 3, 1), QDate(2005, 1, 1), kCase);
        const Money values[] = {Amount("300"), Money(), Amount("600")};
        const qint64 hours[] = {2050, 2150, 0};
        for (int m = 1; m <= 3; ++m) {
            month(2005, m).variableSalary = values[m - 1];
            month(2005, m).dayOvertimeHourValue = values[m - 1];
            month(2005, m).dayOvertimeHours = hours[m - 1];
        }
    }

    // The default range runs from mid-January to mid-March, yet each of the three months counts
    // whole.
    Money average(const AverageParts& parts, const QDate& start = QDate(2005, 1, 15),
                  const QDate& end = QDate(2005, 3, 10)) {
        return averages.statementAverage(kCase, start, end, parts);
    }
};

TEST_F(StatementAverageTest, AmountsAverageOverEveryMonthHourValuesOverTheirMonths) {
    AverageParts variable;
    variable.variableSalary = true;
    // Amounts divide by all three months, zero month included: 900.00 ÷ 3. Hour values divide only
    // by the months that have one: 900.00 ÷ 2.
    EXPECT_EQ(average(variable), Amount("300"));
    AverageParts hourValue;
    hourValue.dayOvertimeHourValue = true;
    EXPECT_EQ(average(hourValue), Amount("450"));
}

TEST_F(StatementAverageTest, HoursRoundToWholeHoursTiesToEven) {
    AverageParts hours;
    hours.dayOvertimeHours = true;
    // 20.5 and 21.5 count 20 and 22: 42 over three months.
    EXPECT_EQ(average(hours), Amount("14"));
    // The one-sixth add-on raises the 14-hour average to 14 × 7 ÷ 6 = 16.3333.
    hours.oneSixth = true;
    EXPECT_EQ(average(hours), Amount("16.3333"));
}

TEST_F(StatementAverageTest, RangeWithoutMonthsAveragesToZero) {
    AverageParts variable;
    variable.variableSalary = true;
    // A start after the end covers no month and gives zero.
    EXPECT_EQ(average(variable, QDate(2005, 3, 1), QDate(2005, 1, 1)), Money());
    AverageParts hourValue;
    hourValue.nightHourPremium = true;
    // No month has a night hour premium, so that average is zero.
    EXPECT_EQ(average(hourValue), Money());
}

} // namespace
} // namespace quorra::test
