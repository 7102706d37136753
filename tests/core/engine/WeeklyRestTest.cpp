#include "base/Error.h"
#include "core/engine/EarningsFixture.h"
#include "core/engine/NationalHolidays.h"
#include "core/engine/WeeklyRestCalendar.h"

namespace quorra::test {
namespace {

// A contract from 10 March to 20 May 2005 with a fixed salary of 1,000.00.
class WeeklyRestTest : public EarningsFixture {
protected:
    void SetUp() override { insertContract(kStart, kEnd, QDate(2006, 1, 1), Amount("1000")); }

    void insertRest(std::initializer_list<const char16_t*> covered,
                    const QString& onlyReflexes = QStringLiteral("N"),
                    const QString& method = QString(), const QString& localHolidays = QString()) {
        Row row = newRow(QStringLiteral("TAB_RSR"));
        for (const ColumnDef& column : row.table().columns) {
            if (column.name.startsWith(QLatin1String("SOBRE_")))
                row.setText(column.name, QStringLiteral("N"));
        }
        for (const char16_t* column : covered)
            row.setText(QStringView(column), QStringLiteral("S"));
        row.setText(u"IND_APENAS_REFLEXO", onlyReflexes);
        if (!method.isEmpty())
            row.setText(u"TIPO_CALCULO", method);
        if (!localHolidays.isEmpty())
            row.setText(u"FERIADOS_LOCAIS", localHolidays);
        store(row);
    }

    Money calculate() { return rest.calculateWeeklyRest(kCase, kStart, kEnd); }

    const QDate kStart{2005, 3, 10};
    const QDate kEnd{2005, 5, 20};
    WeeklyRestItem& rest = modules.weeklyRest;
};

TEST_F(WeeklyRestTest, SixthOfTheCoveredEarnings) {
    insertRest({u"SOBRE_HORA_EXTRA", u"SOBRE_NOTURNO"});
    openStatement();
    services.ensureStatementMonths(QDate(2005, 4, 1), QDate(2005, 3, 1), kCase);
    month(2005, 4).overtime = Amount("120");
    month(2005, 4).nightPremium = Amount("30");
    month(2005, 4).unhealthyPremium = Amount("60");
    EXPECT_EQ(calculate(), Amount("25"));
    EXPECT_EQ(month(2005, 4).weeklyRest, Amount("25"));
    EXPECT_EQ(month(2005, 3).weeklyRest, Money());
    EXPECT_EQ(month(2005, 3).onlyReflexWeeklyRest, QStringLiteral("N"));
    EXPECT_EQ(rest.weeklyRestTotal(kCase), Amount("25"));
}

TEST_F(WeeklyRestTest, FixedSalaryCoversEveryContractMonth) {
    insertRest({u"SOBRE_SALARIO_FIXO"});
    openStatement();
    EXPECT_EQ(calculate(), Money::fromUnits(3 * 1666667));
    for (int m = 3; m <= 5; ++m)
        EXPECT_EQ(month(2005, m).weeklyRest, Money::fromUnits(1666667)) << m;
}

TEST_F(WeeklyRestTest, NoRestWithoutTheStartMonth) {
    insertRest({u"SOBRE_HORA_EXTRA"});
    openStatement();
    services.ensureStatementMonth(QDate(2005, 4, 1), kCase);
    month(2005, 4).overtime = Amount("120");
    EXPECT_EQ(calculate(), Money());
    EXPECT_EQ(month(2005, 4).weeklyRest, Money());
    EXPECT_FALSE(month(2005, 4).onlyReflexWeeklyRest);
}

TEST_F(WeeklyRestTest, OnlyReflexesWritesTheMonthsAndKeepsTheFlags) {
    insertRest({u"SOBRE_SALARIO_FIXO", u"SOBRE_HORA_EXTRA"}, QStringLiteral("S"));
    openStatement();
    EXPECT_EQ(calculate(), Money());
    EXPECT_EQ(rest.weeklyRestTotal(kCase), Money());
    EXPECT_EQ(month(2005, 5).weeklyRest, Money::fromUnits(1666667));
    EXPECT_EQ(month(2005, 5).onlyReflexWeeklyRest, QStringLiteral("S"));

    rest.openRestReflex(true, true, kCase, QDate(), QDate());
    EXPECT_EQ(rest.restReflexFlag(QStringLiteral("sobre_hora_extra")), QStringLiteral("S"));
    EXPECT_EQ(rest.restReflexFlag(QStringLiteral("sobre_noturno")), QStringLiteral("N"));
    // A notice row that does not ask for the add-on gets none, whatever the rest row says.
    rest.openRestReflex(true, false, kCase, QDate(), QDate());
    EXPECT_EQ(rest.restReflexFlag(QStringLiteral("sobre_hora_extra")), QStringLiteral("N"));
}

// The contract runs from Thursday 10 March to Friday 20 May 2005; Easter Sunday was 27 March.
TEST_F(WeeklyRestTest, ByTheCalendarEachMonthTakesItsRestDaysOverItsWorkingDays) {
    insertRest({u"SOBRE_HORA_EXTRA"}, QStringLiteral("N"), QStringLiteral("C"),
               QStringLiteral("05/05/2005; 12/12/2005"));
    openStatement();
    services.ensureStatementMonths(QDate(2005, 5, 1), QDate(2005, 3, 1), kCase);
    month(2005, 3).overtime = Amount("90");
    month(2005, 4).overtime = Amount("150");
    month(2005, 5).overtime = Amount("80");

    // March from the 10th: Sundays 13, 20, 27 and Good Friday 25: 4 to 18 working days.
    // April: 4 Sundays and Thursday 21 (Tiradentes): 5 to 25. May to the 20th: Sundays 1 (also
    // a holiday, counted once), 8, 15 and the local holiday of Thursday 5: 4 to 16.
    EXPECT_EQ(calculate(), Amount("70")); // 20 + 30 + 20
    EXPECT_EQ(month(2005, 3).weeklyRest, Amount("20"));
    EXPECT_EQ(month(2005, 4).weeklyRest, Amount("30"));
    EXPECT_EQ(month(2005, 5).weeklyRest, Amount("20"));
}

TEST_F(WeeklyRestTest, AnEmptyOrOneSixthChoiceKeepsTheSixth) {
    insertRest({u"SOBRE_HORA_EXTRA"}, QStringLiteral("N"), QStringLiteral("S"),
               QStringLiteral("05/05/2005"));
    openStatement();
    services.ensureStatementMonths(QDate(2005, 4, 1), QDate(2005, 3, 1), kCase);
    month(2005, 4).overtime = Amount("150");
    EXPECT_EQ(calculate(), Amount("25"));
}

TEST_F(WeeklyRestTest, AnUnknownChoiceStopsTheRun) {
    insertRest({u"SOBRE_HORA_EXTRA"}, QStringLiteral("N"), QStringLiteral("X"));
    openStatement();
    EXPECT_EQ(CalculationMessage([&] { calculate(); }),
              QStringLiteral("Repouso Semanal Remunerado: tipo de cálculo desconhecido (\"X\")."));
}

TEST_F(WeeklyRestTest, ALocalHolidayThatIsNoDateStopsTheRun) {
    insertRest({u"SOBRE_HORA_EXTRA"}, QStringLiteral("N"), QStringLiteral("C"),
               QStringLiteral("05/05/2005;31/02/2005"));
    openStatement();
    EXPECT_EQ(CalculationMessage([&] { calculate(); }),
              QStringLiteral("Repouso Semanal Remunerado: a lista de feriados locais tem uma "
                             "data inválida (use dd/mm/aaaa separadas por \";\")."));
}

TEST(WeeklyRestCalendar, DaysOfAMonthWithoutTheContractAndTheListOfDates) {
    const WeeklyRestCalendar calendar({}, QDate(), QDate());
    // June 2024: 5 Sundays, no holiday; February 2024: 4 Sundays of 29 days.
    EXPECT_EQ(calendar.daysOf(2024, 6).rest, 5);
    EXPECT_EQ(calendar.daysOf(2024, 6).working, 25);
    EXPECT_EQ(calendar.daysOf(2024, 2).working, 25);
    // A contract of one Sunday has no working day: no rest.
    const WeeklyRestCalendar sunday({}, QDate(2024, 6, 2), QDate(2024, 6, 2));
    EXPECT_TRUE(sunday.ratio(2024, 6).isZero());
    EXPECT_EQ(
        WeeklyRestCalendar::datesText({QDate(2024, 6, 13), QDate(2024, 1, 20), QDate(2024, 6, 13)}),
        QStringLiteral("20/01/2024;13/06/2024"));
    EXPECT_EQ(WeeklyRestCalendar::parseDates(QStringLiteral(" 20/01/2024 ;;13/06/2024")),
              (std::vector<QDate>{QDate(2024, 1, 20), QDate(2024, 6, 13)}));
    EXPECT_FALSE(WeeklyRestCalendar::parseDates(QStringLiteral("20/01/24")).has_value());
}

TEST(NationalHolidays, TheHolidaysOfTheLawByYear) {
    // Good Friday: Easter Sunday 27/03/2005, 31/03/2024, 20/04/2025, 5/04/2026.
    for (const QDate& goodFriday :
         {QDate(2005, 3, 25), QDate(2024, 3, 29), QDate(2025, 4, 18), QDate(2026, 4, 3)})
        EXPECT_TRUE(NationalHolidays::isHoliday(goodFriday)) << goodFriday.year();
    // 20 November from 2024 only; Carnival and Corpus Christi never.
    EXPECT_FALSE(NationalHolidays::isHoliday(QDate(2023, 11, 20)));
    EXPECT_TRUE(NationalHolidays::isHoliday(QDate(2024, 11, 20)));
    EXPECT_FALSE(NationalHolidays::isHoliday(QDate(2024, 2, 13)));
    EXPECT_FALSE(NationalHolidays::isHoliday(QDate(2024, 5, 30)));
    EXPECT_EQ(NationalHolidays::ofYear(2023).size(), 9U);
    EXPECT_EQ(NationalHolidays::ofYear(2024),
              (std::vector<QDate>{QDate(2024, 1, 1), QDate(2024, 3, 29), QDate(2024, 4, 21),
                                  QDate(2024, 5, 1), QDate(2024, 9, 7), QDate(2024, 10, 12),
                                  QDate(2024, 11, 2), QDate(2024, 11, 15), QDate(2024, 11, 20),
                                  QDate(2024, 12, 25)}));
}

TEST_F(WeeklyRestTest, CaseWithoutARestRowComputesNothing) {
    openStatement();
    EXPECT_EQ(calculate(), Money());
    rest.openRestReflex(true, true, kCase, QDate(), QDate());
    EXPECT_EQ(rest.restReflexFlag(QStringLiteral("sobre_salario_fixo")), QStringLiteral("N"));
}

} // namespace
} // namespace quorra::test
