/*
 * Checks the notice item in four areas: the twelve-month reference window ending with the
 * dismissal, the notice pay with its correction and averaged reflexes, the text shown when the
 * notice projects onto the 13th salary and vacation, and the removal of a notice, which
 * regenerates those projected periods. Pay tests build a case with a correction factor of 1.2 and
 * a fixed salary of 1,500.00, store one notice row and run the item through the fixture's
 * calculate. Removal tests build the projected 13th-salary and vacation rows in the constructor
 * and then edit them as a user would.
 */
#include "base/Error.h"
#include "core/engine/AnnualFixture.h"
#include "core/engine/PeriodChoices.h"

#include <gtest/gtest.h>

namespace quorra::test {
namespace {

// These are the contract start and dismissal shared by most cases. For this pair the reference
// window runs from April 2004 to March 2005.
const QDate kStart(2001, 6, 4);
const QDate kDismissal(2005, 3, 20);
// The dismissal month ends before the update date: its factor is 120 ÷ 100.
const QDate kUpdate(2005, 4, 15);
const QString kTable = QStringLiteral("TAB_AVISO_PREVIO");

// Its helpers create notice rows, run the notice calculation and read the single stored notice row
// back.
class NoticeTest : public AnnualFixture {
protected:
    // A notice on the fixed salary alone that projects onto the 13th salary and vacation.
    Row noticeRow(int days) {
        // Every base flag except the fixed salary is set to N. Unless a test turns one back on,
        // the pay rests on the fixed salary alone.
        Row row = newRow(kTable);
        row.setInteger(u"QUANTIDADE_DIAS", days);
        for (const char16_t* flag :
             {u"SOBRE_SALARIO_VARIAVEL", u"SOBRE_DIFERENCA_SALARIAL", u"SOBRE_HORA_EXTRA",
              u"SOBRE_NOTURNO", u"SOBRE_INSALUBRIDADE", u"SOBRE_PERICULOSIDADE", u"SOBRE_RSR"})
            row.setText(flag, QStringLiteral("N"));
        row.setText(u"SOBRE_SALARIO_FIXO", QStringLiteral("S"));
        row.setText(u"IND_REFLEXO_13_SALARIO", QStringLiteral("S"));
        row.setText(u"IND_REFLEXO_FERIAS", QStringLiteral("S"));
        return row;
    }

    Money calculateNotice() {
        return calculate([this](const Row& r) { return modules.notice.calculateNotice(r); });
    }

    // Reads the first row of the notice table; the tests that call it store exactly one notice.
    Row storedNotice() { return rows(kTable).at(0); }
};

// Holds a contract start, a dismissal and the expected first day of the reference window.
struct WindowCase {
    QDate start;
    QDate dismissal;
    QDate windowStart;
};

class NoticeWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(NoticeWindow, CoversTheTwelveMonthsEndingWithTheDismissal) {
    const WindowCase& param = GetParam();
    EXPECT_EQ(NoticeItem::referenceWindowStart(param.start, param.dismissal), param.windowStart);
}

// The window starts on the first day of the month eleven months before the dismissal month: March
// 2005 gives April 2004 and December 2005 gives January 2005. When the contract starts later than
// that, as in the third case, the window starts on the contract start itself.
INSTANTIATE_TEST_SUITE_P(Dismissals, NoticeWindow,
                         testing::Values(WindowCase{kStart, kDismissal, QDate(2004, 4, 1)},
                                         WindowCase{kStart, QDate(2005, 12, 20), QDate(2005, 1, 1)},
                                         WindowCase{QDate(2004, 11, 10), kDismissal,
                                                    QDate(2004, 11, 10)}));

// Holds the notice days, the nominal pay recorded in the dismissal month, and the corrected pay
// that is returned and stored.
struct PayCase {
    int days;
    Money nominal;
    Money corrected;
};

class NoticePay : public NoticeTest, public testing::WithParamInterface<PayCase> {};

TEST_P(NoticePay, DaysOfTheDismissalPayCorrectedToTheTenThousandth) {
    const PayCase& param = GetParam();
    createCase(kStart, kDismissal, kUpdate, 120.0, Amount("1500"));
    store(noticeRow(param.days));

    EXPECT_EQ(calculateNotice(), param.corrected);
    EXPECT_EQ(storedNotice().money(u"VALOR_DEVIDO"), param.corrected);
    EXPECT_EQ(modules.notice.noticeTotal(kCase), param.corrected);
    const StatementMonth march = storedMonth(2005, 3);
    EXPECT_EQ(march.year, 2005); // the month is built also when no pay is due
    EXPECT_EQ(march.notice, param.nominal);
}

// The nominal pay is the salary prorated over thirty days, 1,500.00 × 45 ÷ 30 = 2,250.00, and each
// corrected value is the nominal one times 1.2. Zero days owe nothing.
INSTANTIATE_TEST_SUITE_P(Days, NoticePay,
                         testing::Values(PayCase{30, Amount("1500"), Amount("1800")},
                                         PayCase{45, Amount("2250"), Amount("2700")},
                                         PayCase{7, Amount("350"), Amount("420")},
                                         PayCase{0, Amount("0"), Amount("0")}));

TEST_F(NoticeTest, CaseWithoutANoticeRowOwesNothing) {
    createCase(kStart, kDismissal, kUpdate, 120.0, Amount("1500"));
    // Without a notice row the calculation returns zero and creates no row.
    EXPECT_EQ(calculateNotice(), Amount("0"));
    EXPECT_TRUE(rows(kTable).empty());
    EXPECT_EQ(modules.notice.noticeTotal(kCase), Amount("0"));
}

TEST_F(NoticeTest, VariableSalaryIsAveragedOverTheReferenceWindow) {
    createCase(kStart, kDismissal, kUpdate, 120.0, Amount("1500"));
    setVariableSalary(2004, 4, Amount("1200")); // first month of the window
    setVariableSalary(2004, 3, Amount("5000")); // just before it
    Row notice = noticeRow(30);
    // The variable salary enters as its average over all twelve window months. The 1,200.00 of
    // April 2004 counts as 100.00, and the 5,000.00 of March 2004 counts for nothing.
    notice.setText(u"SOBRE_SALARIO_VARIAVEL", QStringLiteral("S"));
    store(notice);

    EXPECT_EQ(calculateNotice(), Amount("1920")); // (1,500 + 1,200 ÷ 12) × 1.2
}

// Holds whether the weekly-rest row bases itself on overtime, the day overtime hours the notice
// row should store, and the expected total.
struct ReflexCase {
    bool restOnOvertime;
    qint64 dayHours; // hundredths, as stored
    Money total;
};

class NoticeReflexes : public NoticeTest, public testing::WithParamInterface<ReflexCase> {};

TEST_P(NoticeReflexes, StoreTheAveragesTheirBaseUsed) {
    const ReflexCase& param = GetParam();
    createCase(kStart, kDismissal, kUpdate, 120.0, Amount("1500"));
    // Turns on the overtime, night and weekly-rest items for the case so that their averages can
    // enter the notice.
    for (const char16_t* item : {u"CALCULA_HORAS_EXTRAS", u"CALCULA_NOTURNO", u"CALCULA_RSR"})
        record.setText(item, QStringLiteral("S"));
    Row notice = noticeRow(30);
    for (const char16_t* flag : {u"SOBRE_HORA_EXTRA", u"SOBRE_NOTURNO", u"SOBRE_RSR"})
        notice.setText(flag, QStringLiteral("S"));
    store(notice);
    // The weekly-rest row decides whether the overtime average gets the one-sixth add-on.
    Row rest = newRow(QStringLiteral("TAB_RSR"));
    rest.setText(u"SOBRE_HORA_EXTRA", QString::fromLatin1(param.restOnOvertime ? "S" : "N"));
    store(rest);

    const Money total = calculate([this](const Row& r) {
        // Every month of the window as the overtime and night items leave it: ten day overtime
        // hours at 15.00 and forty night hours at a premium of 2.00.
        services.ensureStatementMonths(QDate(2005, 3, 1), QDate(2004, 4, 1), kCase);
        // The months are filled inside the calculation callback, right before calculateNotice, so
        // the averages it takes see these values in every window month.
        for (StatementMonth* month : services.statement().months()) {
            month->dayOvertimeHours = 1000;
            month->dayOvertimeHourValue = Amount("15");
            month->nightHours = 4000;
            month->nightHourPremium = Amount("2");
        }
        return modules.notice.calculateNotice(r);
    });

    EXPECT_EQ(total, param.total);
    const Row stored = storedNotice();
    // With the add-on the stored hours are 10 × 7 ÷ 6 rounded to hundredths, 1167. The hour value
    // itself stays 15.00.
    EXPECT_EQ(stored.scaled(u"NUMERO_MEDIO_HE_DIURNAS"), param.dayHours);
    EXPECT_EQ(stored.money(u"VALOR_HE_DIURNA"), Amount("15"));
    // No night overtime hours were set, so their average and their value are zero.
    EXPECT_EQ(stored.scaled(u"NUMERO_MEDIO_HE_NOTURNAS"), 0);
    EXPECT_EQ(stored.money(u"VALOR_HE_NOTURNA"), Amount("0"));
    EXPECT_EQ(stored.scaled(u"NUMERO_MEDIO_HN"), 4000);
    EXPECT_EQ(stored.money(u"VALOR_HN"), Amount("2"));
}

// Second case: (1,500.00 + 175.0005 + 80.00) × 1.2 = 2,106.0006, written in ten-thousandths.
INSTANTIATE_TEST_SUITE_P(
    OvertimeAndNight, NoticeReflexes,
    testing::Values(
        // (1,500 + 10 × 15.00 + 40 × 2.00) × 1.2
        ReflexCase{false, 1000, Amount("2076")},
        // The weekly rest raises the overtime hours by a sixth: 11.6667 × 15.00 = 175.0005.
        ReflexCase{true, 1167, Money::fromUnits(21060006)}));

TEST_F(NoticeTest, MissingContractDatesStopTheRunNamingTheItem) {
    createCase(kStart, kDismissal, kUpdate);
    store(noticeRow(30));
    // Clearing a contract date on the case record makes the calculation throw a CalculationError
    // whose message begins with the item's name.
    record.setNull(u"DATA_FIM_PACTO");
    try {
        calculateNotice();
        FAIL() << "no error";
    } catch (const CalculationError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Aviso Prévio: o Início do Pacto e a Dispensa devem ser "
                                 "informados."));
    }
}

// Holds which projections are on, the notice days and the expected text. The text's lines are
// split by carriage returns.
struct MessageCase {
    bool onThirteenth;
    bool onVacation;
    int days;
    const char* text;
};

class NoticeMessage : public NoticeTest, public testing::WithParamInterface<MessageCase> {};

TEST_P(NoticeMessage, NamesTheRegeneratedItemsAndTheMonths) {
    const MessageCase& param = GetParam();
    // The month count follows the days: 30 gives 1, and both 45 and 75 give 2. The wording
    // switches between singular and plural with the number of projected items, and with no
    // projection the text is empty.
    EXPECT_EQ(NoticeProjectionText(param.onThirteenth, param.onVacation, param.days),
              QString::fromUtf8(param.text));
}

INSTANTIATE_TEST_SUITE_P(
    Projections, NoticeMessage,
    testing::Values(
        MessageCase{true, true, 45,
                    "Devido a incidência do aviso prévio sobre o 13º Salário e Férias,\r"
                    "os períodos de 13º Salário e Férias serão gerados automaticamente\r"
                    "(Adição ou Exclusão de 2 Mês(es) )."},
        MessageCase{true, false, 30,
                    "Devido a incidência do aviso prévio sobre o 13º Salário,\r"
                    "o período de 13º Salário será gerado automaticamente\r"
                    "(Adição ou Exclusão de 1 Mês(es) )."},
        MessageCase{false, true, 75,
                    "Devido a incidência do aviso prévio sobre Férias,\r"
                    "o período de Férias será gerado automaticamente\r"
                    "(Adição ou Exclusão de 2 Mês(es) )."},
        MessageCase{false, false, 45, ""}));

// Builds a case with a 45-day notice and generates the default 13th-salary and vacation periods
// with that notice included. It then marks every 13th-salary row to be calculated, as a hand-made
// choice.
class NoticeRemoval : public NoticeTest {
protected:
    NoticeRemoval() {
        createCase(kStart, kDismissal, kUpdate);
        store(noticeRow(45));
        modules.thirteenthSalary.createThirteenthDefaults(kCase);
        modules.vacation.createVacationDefaults(kDismissal, kStart, kCase);
        // A change the user made by hand.
        database.execute(QStringLiteral("UPDATE TAB_13_SALARIO SET IND_CALCULA = 'S'"));
    }

    // The message the user is to be told.
    QString remove(bool thirteenthTicked, bool vacationTicked) {
        // Passes whether the 13th-salary and vacation projections were ticked; the returned text
        // is what the user is told.
        return modules.notice.removeNoticePeriod(thirteenthTicked, vacationTicked, kDismissal,
                                                 kStart, kCase);
    }

    // These read the month counts of the last 13th-salary row and of the last vacation period,
    // which carry the notice's projected months.
    int dismissalYearMonths() {
        return static_cast<int>(
            rows(QStringLiteral("TAB_13_SALARIO")).back().integer(u"NUMERO_MESES"));
    }
    int lastPeriodMonths() {
        return static_cast<int>(rows(QStringLiteral("TAB_FERIAS")).back().integer(u"NUMERO_MESES"));
    }
};

TEST_F(NoticeRemoval, RegeneratesTheProjectedRowsWithoutTheNoticeKeepingTheChoices) {
    // January to March plus the two months of a 45-day notice; June 2004 to March 2005 plus two.
    ASSERT_EQ(dismissalYearMonths(), 5);
    ASSERT_EQ(lastPeriodMonths(), 12);
    // These are choices set by hand after generation, which removal must carry over to the
    // regenerated rows.
    database.execute(
        QStringLiteral("UPDATE TAB_13_SALARIO SET IND_CALCULA = 'N' WHERE ANO = 2003"));
    database.execute(QStringLiteral("UPDATE TAB_FERIAS SET IND_DOBRO = 'S', SOBRE_RSR = 'S'"));

    // Removal returns the projection text followed by a line saying that the remaining periods
    // keep their marks.
    EXPECT_EQ(remove(true, true),
              NoticeProjectionText(true, true, 45) +
                  QStringLiteral("\rOs períodos que permanecem mantêm as suas marcações."));
    EXPECT_TRUE(rows(kTable).empty());
    // Without the notice the dismissal year counts three months and the last vacation period ten.
    EXPECT_EQ(dismissalYearMonths(), 3);
    EXPECT_EQ(lastPeriodMonths(), 10);
    // Every regenerated row still carries its former IND_CALCULA, so 2003 keeps N and the other
    // years keep S.
    for (const Row& row : rows(QStringLiteral("TAB_13_SALARIO"))) {
        EXPECT_EQ(row.text(u"IND_CALCULA"),
                  row.integer(u"ANO") == 2003 ? QStringLiteral("N") : QStringLiteral("S"));
    }
    for (const Row& row : rows(QStringLiteral("TAB_FERIAS"))) {
        EXPECT_EQ(row.text(u"IND_DOBRO"), QStringLiteral("S"));
        EXPECT_EQ(row.text(u"SOBRE_RSR"), QStringLiteral("S"));
    }
}

TEST_F(NoticeRemoval, PeriodsThatAreGoneAreNamedAndNewOnesTakeTheCaseOptions) {
    // PeriodChoices is built before the table is regenerated and restore is called afterwards. It
    // records each row's choices and writes them back onto rows of the same year.
    const TableDef& table = CaseTable(u"TAB_13_SALARIO");
    database.execute(QStringLiteral("UPDATE TAB_13_SALARIO SET SOBRE_HORA_EXTRA = 'N'"));
    database.execute(QStringLiteral("UPDATE TAB_13_SALARIO SET IND_CALCULA = 'N', "
                                    "SOBRE_HORA_EXTRA = 'S' WHERE ANO = 2004"));
    const PeriodChoices choices(database, table, kCase);
    // Generated again: 2001 is gone, 2006 is new, every row with the generator's choices.
    database.execute(QStringLiteral("DELETE FROM TAB_13_SALARIO WHERE ANO = 2001"));
    database.execute(QStringLiteral("UPDATE TAB_13_SALARIO SET IND_CALCULA = 'S', "
                                    "SOBRE_HORA_EXTRA = 'S'"));
    // This year is one the snapshot never saw; it stands for a period added by the regeneration.
    Row added = newRow(QStringLiteral("TAB_13_SALARIO"));
    added.setInteger(u"ANO", 2006);
    added.setText(u"IND_CALCULA", QStringLiteral("S"));
    store(added);

    // restore names only the periods that disappeared, here the 2001 row.
    EXPECT_EQ(choices.restore(), QStringList{QStringLiteral("13º Salário 2001")});
    for (const Row& row : rows(QStringLiteral("TAB_13_SALARIO"))) {
        const qint64 year = row.integer(u"ANO");
        EXPECT_EQ(row.text(u"IND_CALCULA"),
                  year == 2004 ? QStringLiteral("N") : QStringLiteral("S"))
            << year;
        // The per-case option of a new period comes from the first former row (2001: "N").
        EXPECT_EQ(row.text(u"SOBRE_HORA_EXTRA"),
                  year == 2004 ? QStringLiteral("S") : QStringLiteral("N"))
            << year;
    }
}

TEST_F(NoticeRemoval, WithoutProjectionOnlyTheNoticeGoes) {
    // With neither projection ticked the notice row is deleted and no text is returned. The
    // projected month counts and the hand-made choices stay as they were.
    EXPECT_EQ(remove(false, false), QString());
    EXPECT_TRUE(rows(kTable).empty());
    EXPECT_EQ(dismissalYearMonths(), 5);
    EXPECT_EQ(lastPeriodMonths(), 12);
    EXPECT_EQ(rows(QStringLiteral("TAB_13_SALARIO")).front().text(u"IND_CALCULA"),
              QStringLiteral("S"));
}

TEST_F(NoticeRemoval, FailedRegenerationLeavesEveryRowAsItWas) {
    // Clearing the contract end makes the regeneration throw. The notice row and both month counts
    // show that the removal changed nothing.
    services.setContractEnd(QDate());
    EXPECT_THROW(remove(true, true), Error);
    EXPECT_EQ(rows(kTable).size(), 1u);
    EXPECT_EQ(dismissalYearMonths(), 5);
    EXPECT_EQ(lastPeriodMonths(), 12);
}

} // namespace
} // namespace quorra::test
