#include "core/database/RowStore.h"
#include "core/engine/AnnualFixture.h"
#include "core/engine/OvertimeItem.h"
#include "core/store/CaseRecord.h"

#include <gtest/gtest.h>

namespace quorra::test {
namespace {

// A contract from 08/02/2010 to 28/02/2011 (the last day of its month) with a raise from 575,00
// to 625,00 in 08/2010, and overtime at 50 % over the divisor 220: 42,80 hours a month from
// 02/2010 to 07/2010, 30,35 hours a month from 08/2010 to 02/2011. An hour of overtime is worth
// 575 ÷ 220 × 1,5 = 3,9205 before the raise and 625 ÷ 220 × 1,5 = 4,2614 after it. Every month
// has the index 100: no correction.
const QDate kStart(2010, 2, 8);
const QDate kDismissal(2011, 2, 28);

class CourtReflexTest : public AnnualFixture {
protected:
    void SetUp() override {
        record = insertCase(kStart, kDismissal, kDismissal, Amount("625"));
        insertHistoryRange(kStart, QDate(2010, 7, 31), Amount("575"));
        insertHistoryRange(QDate(2010, 8, 1), kDismissal, Amount("625"));
        for (int month = 1; month <= 3; ++month)
            program.insertIndex(QDate(2011, month, 1), 100.0);
        program.insertIndex(kDismissal, 100.0);
        record.setText(u"CALCULA_HORAS_EXTRAS", QStringLiteral("S"));
        store(overtimePeriod(1, {2010, 2}, {2010, 7}, 42.80));
        store(overtimePeriod(2, {2010, 8}, {2011, 2}, 30.35));

        Row notice = newRow(QStringLiteral("TAB_AVISO_PREVIO"));
        notice.setInteger(u"QUANTIDADE_DIAS", 30);
        notice.setText(u"SOBRE_SALARIO_FIXO", QStringLiteral("S"));
        notice.setText(u"SOBRE_HORA_EXTRA", QStringLiteral("S"));
        store(notice);
        modules.thirteenthSalary.createThirteenthDefaults(kCase);
        modules.vacation.createVacationDefaults(kDismissal, kStart, kCase);
        database.execute(QStringLiteral("UPDATE TAB_13_SALARIO SET IND_CALCULA = 'S', "
                                        "SOBRE_HORA_EXTRA = 'S'"));
        database.execute(QStringLiteral("UPDATE TAB_FERIAS SET IND_FERIAS = 'S', IND_TERCO = 'S', "
                                        "SOBRE_HORA_EXTRA = 'S'"));
    }

    Row overtimePeriod(int sequence, std::pair<int, int> first, std::pair<int, int> last,
                       double hours) const {
        Row row =
            periodRow(QStringLiteral("TAB_HORAS_EXTRAS"), first.first, first.second, last.second);
        row.setInteger(u"ANO_FINAL", last.first);
        row.setInteger(u"SEQUENCIAL", sequence);
        row.setInteger(u"IND_DIVISOR_HORA", 220);
        row.setDecimal(u"PERCENTUAL", 50);
        row.setDecimal(u"ACRESCIMO_NOTURNO", 20);
        row.setText(u"IND_APENAS_ADICIONAL", QStringLiteral("N"));
        row.setText(u"IND_SALARIO_FIXO", QStringLiteral("S"));
        row.setDecimal(u"NUMERO_MEDIO_DIURNO", hours);
        return row;
    }

    void calculateUnder(ReflexRule rule) {
        record.setText(u"REGRA_REFLEXOS", ReflexRuleCode(rule));
        calculate([this](const Row& r) {
            modules.overtime.calculateOvertime(kCase);
            modules.nightPremium.calculateNightPremium(kCase);
            modules.notice.calculateNotice(r);
            modules.thirteenthSalary.calculateThirteenth(r);
            return modules.vacation.calculateVacation(r);
        });
    }

    Row stored(const char16_t* table, const QString& condition) {
        return RowStore(database).select(CaseTable(table), condition).at(0);
    }
    Row notice() { return stored(u"TAB_AVISO_PREVIO", QStringLiteral("1 = 1")); }
    Row year2010() { return stored(u"TAB_13_SALARIO", QStringLiteral("ANO = 2010")); }
    Row firstPeriod() {
        return stored(u"TAB_FERIAS", QStringLiteral("PERIODO_INICIAL = '2010-02-08'"));
    }
};

// The courts' rule: the hours as entered averaged over whole months, to the hundredth, valued at
// the hour of the month the item is due (02/2011 for the notice and the vacation paid at the
// dismissal, 12/2010 for the 13th salary of 2010, all at 4,2614).
// - Notice: the dismissal month was worked whole, so the window is 03/2010 to 02/2011:
//   (5 × 42,80 + 7 × 30,35) ÷ 12 = 35,5375 → 35,54 h; 35,54 × 4,2614 = 151,4502;
//   30 days of 625,00 + 151,4502 = 776,4502.
// - 13th salary of 2010: 02/2010 to 12/2010, (6 × 42,80 + 5 × 30,35) ÷ 11 = 37,1409 → 37,14 h;
//   37,14 × 4,2614 = 158,2684; base 783,2684 (783,27), 11/12 of it 717,9960 (718,00).
// - Vacation 08/02/2010 to 07/02/2011: its twelve months 02/2010 to 01/2011, not the thirteen
//   its days touch: (6 × 42,80 + 6 × 30,35) ÷ 12 = 36,575 → 36,58 h; 36,58 × 4,2614 =
//   155,8820; base 780,8820, with the third 260,2940: 1.041,1760.
TEST_F(CourtReflexTest, HoursAsEnteredOverWholeMonthsAtTheHourOfTheDueMonth) {
    calculateUnder(ReflexRule::CourtPractice);

    const Row n = notice();
    EXPECT_EQ(n.money(u"VALOR_DEVIDO"), Amount("776.4502"));
    EXPECT_EQ(n.money(u"VALOR_HE_DIURNA"), Amount("4.2614"));
    EXPECT_DOUBLE_EQ(n.decimal(u"NUMERO_MEDIO_HE_DIURNAS"), 35.54);
    EXPECT_EQ(n.date(u"INICIO_MEDIAS"), QDate(2010, 3, 1));
    EXPECT_EQ(n.date(u"FIM_MEDIAS"), QDate(2011, 2, 1));

    const Row thirteenth = year2010();
    EXPECT_EQ(thirteenth.money(u"BASE_CALCULO"), Amount("783.27"));
    EXPECT_EQ(thirteenth.money(u"VALOR_DEVIDO"), Amount("718"));
    EXPECT_DOUBLE_EQ(thirteenth.decimal(u"NUMERO_MEDIO_HE_DIURNAS"), 37.14);
    EXPECT_EQ(thirteenth.money(u"VALOR_HE_DIURNA"), Amount("4.2614"));
    EXPECT_EQ(thirteenth.date(u"INICIO_MEDIAS"), QDate(2010, 2, 1));
    EXPECT_EQ(thirteenth.date(u"FIM_MEDIAS"), QDate(2010, 12, 1));

    const Row vacation = firstPeriod();
    EXPECT_EQ(vacation.money(u"BASE_CALCULO"), Amount("780.882"));
    EXPECT_EQ(vacation.money(u"VALOR_DEVIDO"), Amount("1041.176"));
    EXPECT_DOUBLE_EQ(vacation.decimal(u"NUMERO_MEDIO_HE_DIURNAS"), 36.58);
    EXPECT_EQ(vacation.date(u"INICIO_MEDIAS"), QDate(2010, 2, 1));
    EXPECT_EQ(vacation.date(u"FIM_MEDIAS"), QDate(2011, 1, 1));
}

// As before: each month's hours rounded to whole hours (42,80 → 43, 30,35 → 30) and valued at
// the average hour value of the window.
// - Notice, 03/2010 to 02/2011: (5 × 43 + 7 × 30) ÷ 12 = 35,4167 h at (5 × 3,9205 + 7 × 4,2614)
//   ÷ 12 = 4,1194: 145,8956; 625,00 + 145,8956 = 770,8956.
// - 13th salary of 2010, 02/2010 to 12/2010: (6 × 43 + 5 × 30) ÷ 11 = 37,0909 h at
//   (6 × 3,9205 + 5 × 4,2614) ÷ 11 = 4,0755: 151,1640; base 776,1640 (776,16), 11/12 of it
//   711,4837 (711,48).
// - Vacation on the last salary: its reflex over the dismissal year, 01/2011 to 02/2011:
//   30 h at 4,2614 = 127,8420; base 752,8420, with the third 250,9473: 1.003,7893.
// Nothing of the courts' rule is stored.
TEST_F(CourtReflexTest, AsBeforeRoundsHoursAndAveragesTheHourValues) {
    calculateUnder(ReflexRule::AsBefore);

    const Row n = notice();
    EXPECT_EQ(n.money(u"VALOR_DEVIDO"), Amount("770.8956"));
    EXPECT_EQ(n.money(u"VALOR_HE_DIURNA"), Amount("4.1194"));
    EXPECT_TRUE(n.isNull(u"INICIO_MEDIAS"));

    const Row thirteenth = year2010();
    EXPECT_EQ(thirteenth.money(u"BASE_CALCULO"), Amount("776.16"));
    EXPECT_EQ(thirteenth.money(u"VALOR_DEVIDO"), Amount("711.48"));
    EXPECT_TRUE(thirteenth.isNull(u"NUMERO_MEDIO_HE_DIURNAS"));
    EXPECT_TRUE(thirteenth.isNull(u"INICIO_MEDIAS"));

    const Row vacation = firstPeriod();
    EXPECT_EQ(vacation.money(u"BASE_CALCULO"), Amount("752.842"));
    EXPECT_EQ(vacation.money(u"VALOR_DEVIDO"), Amount("1003.7893"));
    EXPECT_TRUE(vacation.isNull(u"VALOR_HE_DIURNA"));
}

// The night reflex follows the same rule. 20,35 night hours a month over the whole contract at
// 20 % of the hour: a premium of 0,2 × 575 ÷ 220 = 0,5227 before the raise, 0,2 × 625 ÷ 220 =
// 0,5682 after it. The notice adds to the overtime reflex above:
// - courts' rule: 20,35 h × 0,5682 (02/2011) = 11,5629: 776,4502 + 11,5629 = 788,0131;
// - as before: 20 h × (5 × 0,5227 + 7 × 0,5682) ÷ 12 = 20 × 0,5492 = 10,9840:
//   770,8956 + 10,9840 = 781,8796.
struct NightCase {
    ReflexRule rule;
    Money notice;
    double hours;
    Money hourPremium;
};

class CourtNightReflex : public CourtReflexTest, public testing::WithParamInterface<NightCase> {};

TEST_P(CourtNightReflex, ValuesTheNightHoursLikeTheOvertime) {
    const NightCase& c = GetParam();
    record.setText(u"CALCULA_NOTURNO", QStringLiteral("S"));
    Row night = periodRow(QStringLiteral("TAB_NOTURNO"), 2010, 2, 2);
    night.setInteger(u"ANO_FINAL", 2011);
    night.setInteger(u"SEQUENCIAL", 1);
    night.setInteger(u"IND_DIVISOR_HORA", 220);
    night.setDecimal(u"ACRESCIMO_NOTURNO", 20);
    night.setText(u"IND_SALARIO_FIXO", QStringLiteral("S"));
    night.setDecimal(u"NUMERO_MEDIO", 20.35);
    store(night);
    database.execute(QStringLiteral("UPDATE TAB_AVISO_PREVIO SET SOBRE_NOTURNO = 'S'"));

    calculateUnder(c.rule);

    const Row n = notice();
    EXPECT_EQ(n.money(u"VALOR_DEVIDO"), c.notice);
    EXPECT_DOUBLE_EQ(n.decimal(u"NUMERO_MEDIO_HN"), c.hours);
    EXPECT_EQ(n.money(u"VALOR_HN"), c.hourPremium);
}

INSTANTIATE_TEST_SUITE_P(Rules, CourtNightReflex,
                         testing::Values(NightCase{ReflexRule::CourtPractice, Amount("788.0131"),
                                                   20.35, Amount("0.5682")},
                                         NightCase{ReflexRule::AsBefore, Amount("781.8796"), 20,
                                                   Amount("0.5492")}));

struct NoticeWindowCase {
    QDate start;
    QDate dismissal;
    QDate first;
    QDate last;
};

class CourtNoticeWindow : public testing::TestWithParam<NoticeWindowCase> {};

// The last twelve months worked: the dismissal month only when it was worked to its last day.
TEST_P(CourtNoticeWindow, TakesTheLastTwelveMonthsWorked) {
    const NoticeWindowCase& c = GetParam();
    const ReflexWindow window = NoticeReflexWindow(c.start, c.dismissal);
    EXPECT_EQ(QDate(window.start.year(), window.start.month(), 1), c.first);
    EXPECT_EQ(window.end, c.last);
    EXPECT_EQ(window.hourValueMonth, c.dismissal);
}

INSTANTIATE_TEST_SUITE_P(
    Dismissals, CourtNoticeWindow,
    testing::Values(
        // Worked to the last day of February.
        NoticeWindowCase{kStart, kDismissal, QDate(2010, 3, 1), QDate(2011, 2, 1)},
        // Dismissed on the 20th: February is left out.
        NoticeWindowCase{kStart, QDate(2011, 2, 20), QDate(2010, 2, 1), QDate(2011, 1, 1)},
        // A short contract starts its window with its first month.
        NoticeWindowCase{QDate(2010, 9, 10), QDate(2011, 2, 20), QDate(2010, 9, 1),
                         QDate(2011, 1, 1)},
        // A contract within one month has that month alone.
        NoticeWindowCase{QDate(2011, 2, 3), QDate(2011, 2, 20), QDate(2011, 2, 1),
                         QDate(2011, 2, 1)}));

// The hour value of a month no overtime period covers takes the nearest period before it (its
// divisor and percentage) on that month's pay, and the first period when none lies before.
TEST_F(CourtReflexTest, HourValueOutsideThePeriodsTakesTheNearestPeriodBefore) {
    database.execute(QStringLiteral("DELETE FROM TAB_HORAS_EXTRAS"));
    Row before = overtimePeriod(1, {2010, 3}, {2010, 5}, 10);
    before.setDecimal(u"PERCENTUAL", 100); // 575 ÷ 220 × 2 = 5,2273; 625 ÷ 220 × 2 = 5,6818
    store(before);
    store(overtimePeriod(2, {2010, 9}, {2010, 10}, 10)); // 625 ÷ 220 × 1,5 = 4,2614
    openStatement();
    EXPECT_EQ(modules.overtime.hourValuesOf(kCase, QDate(2011, 2, 28)).day, Amount("4.2614"));
    EXPECT_EQ(modules.overtime.hourValuesOf(kCase, QDate(2010, 8, 1)).day, Amount("5.6818"));
    EXPECT_EQ(modules.overtime.hourValuesOf(kCase, QDate(2010, 4, 1)).day, Amount("5.2273"));
    EXPECT_EQ(modules.overtime.hourValuesOf(kCase, QDate(2010, 2, 1)).day, Amount("5.2273"));
    session->close();
    session.reset();
}

} // namespace
} // namespace quorra::test
