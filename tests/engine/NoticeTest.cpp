/*
 * Exercises the notice item on an AnnualCase whose fourth argument is the index at the update
 * date, so 120.0 gives a factor of 1.2 on months that ended before it. The tests check the
 * twelve-month window the averages cover, the pay for a number of days and the three places the
 * corrected amount shows up, the averages of variable salary and overtime, the error for a missing
 * contract date, and the projection message. Removal is tested last: it deletes the notice and
 * regenerates the thirteenth-salary and vacation rows whose months included the notice. Every
 * calculation goes through calculate with a lambda that calls CalculateNotice on the case record.
 */
#include "AnnualCase.h"
#include "shell/Error.h"

#include <gtest/gtest.h>

namespace quorra::test {
namespace {

const QDate kStart(2001, 6, 4);
const QDate kDismissal(2005, 3, 20);
// The dismissal month ends before the update date: its factor is 120 ÷ 100.
const QDate kUpdate(2005, 4, 15);

// Builds a notice row based on the fixed salary alone, with reflexes on the thirteenth salary and
// on vacation turned on; the removal fixture relies on those two flags to project the notice
// months into the default rows.
Row NoticeRow(int days) {
    Row notice(CaseTable(u"TAB_AVISO_PREVIO"));
    notice.setInteger(u"PROCESSO_ID", AnnualCase::kCaseId);
    notice.setInteger(u"QUANTIDADE_DIAS", days);
    for (const char16_t* flag :
         {u"SOBRE_SALARIO_VARIAVEL", u"SOBRE_DIFERENCA_SALARIAL", u"SOBRE_HORA_EXTRA",
          u"SOBRE_NOTURNO", u"SOBRE_INSALUBRIDADE", u"SOBRE_PERICULOSIDADE", u"SOBRE_RSR"})
        notice.setText(flag, QStringLiteral("N"));
    notice.setText(u"SOBRE_SALARIO_FIXO", QStringLiteral("S"));
    notice.setText(u"IND_REFLEXO_13_SALARIO", QStringLiteral("S"));
    notice.setText(u"IND_REFLEXO_FERIAS", QStringLiteral("S"));
    return notice;
}

// Runs the notice item through the case's calculate, which hands CalculateNotice the case record;
// the returned Money is the corrected total.
Money Calculate(AnnualCase& c) {
    return c.calculate(
        [&](const Row& record) { return c.modules().dmAviso.CalculateNotice(record); });
}

// at(0) throws when the case has no notice row, so call it only after inserting one.
Row StoredNotice(AnnualCase& c) {
    return c.rows(u"TAB_AVISO_PREVIO").at(0);
}

struct WindowCase {
    QDate start;
    QDate dismissal;
    QDate windowStart;
};

class NoticeWindow : public testing::TestWithParam<WindowCase> {};

// The window starts on the first of the month eleven months before the dismissal month, or on the
// contract start if that is later.
TEST_P(NoticeWindow, CoversTheTwelveMonthsEndingWithTheDismissal) {
    const WindowCase& param = GetParam();
    EXPECT_EQ(TdmAviso::ReferenceWindowStart(param.start, param.dismissal), param.windowStart);
}

// Dismissal March 2005 gives April 2004; December 2005 gives January 2005; a start of 10/11/2004
// falls inside the window, so the start itself is returned.
INSTANTIATE_TEST_SUITE_P(Dismissals, NoticeWindow,
                         testing::Values(WindowCase{kStart, kDismissal, QDate(2004, 4, 1)},
                                         WindowCase{kStart, QDate(2005, 12, 20), QDate(2005, 1, 1)},
                                         WindowCase{QDate(2004, 11, 10), kDismissal,
                                                    QDate(2004, 11, 10)}));

// nominal is days × 1,500 ÷ 30; corrected is nominal × 1.2.
struct PayCase {
    int days;
    Money nominal;
    Money corrected;
};

class NoticePay : public testing::TestWithParam<PayCase> {};

// The corrected amount must match in the returned total, in VALOR_DEVIDO of the stored row and in
// NoticeTotal. The dismissal month of the statement keeps the nominal amount.
TEST_P(NoticePay, DaysOfTheDismissalPayCorrectedToTheTenThousandth) {
    const PayCase& param = GetParam();
    AnnualCase c(kStart, kDismissal, kUpdate, 120.0, Amount(1500));
    c.insert(NoticeRow(param.days));

    EXPECT_EQ(Calculate(c), param.corrected);
    EXPECT_EQ(StoredNotice(c).money(u"VALOR_DEVIDO"), param.corrected);
    EXPECT_EQ(c.modules().dmAviso.NoticeTotal(AnnualCase::kCaseId), param.corrected);
    const StatementMonth march = c.statementMonth(2005, 3);
    EXPECT_EQ(march.ano, 2005); // the month is built also when no pay is due
    EXPECT_EQ(march.avisoPrevio, param.nominal);
}

// 30 days give 1,500 and 1,800; 45 give 2,250 and 2,700; 7 give 350 and 420; 0 gives 0 in both.
INSTANTIATE_TEST_SUITE_P(Days, NoticePay,
                         testing::Values(PayCase{30, Amount(1500), Amount(1800)},
                                         PayCase{45, Amount(2250), Amount(2700)},
                                         PayCase{7, Amount(350), Amount(420)},
                                         PayCase{0, Amount(0), Amount(0)}));

// Without a notice row the calculation returns zero and creates no row.
TEST(NoticeCalculation, CaseWithoutANoticeRowOwesNothing) {
    AnnualCase c(kStart, kDismissal, kUpdate, 120.0, Amount(1500));
    EXPECT_EQ(Calculate(c), Amount(0));
    EXPECT_TRUE(c.rows(u"TAB_AVISO_PREVIO").empty());
    EXPECT_EQ(c.modules().dmAviso.NoticeTotal(AnnualCase::kCaseId), Amount(0));
}

// Only April 2004 falls inside the window, so 1,200 is spread over twelve months; the 5,000 of
// March 2004 must not count.
TEST(NoticeCalculation, VariableSalaryIsAveragedOverTheReferenceWindow) {
    AnnualCase c(kStart, kDismissal, kUpdate, 120.0, Amount(1500));
    c.setVariableSalary(2004, 4, Amount(1200)); // first month of the window
    c.setVariableSalary(2004, 3, Amount(5000)); // just before it
    Row notice = NoticeRow(30);
    notice.setText(u"SOBRE_SALARIO_VARIAVEL", QStringLiteral("S"));
    c.insert(notice);

    EXPECT_EQ(Calculate(c), Amount(1920)); // (1,500 + 1,200 ÷ 12) × 1.2
}

// The overtime averages are read from the statement months, so the lambda fills them in before
// CalculateNotice runs, as the overtime item would.
TEST(NoticeCalculation, StoresTheOvertimeAveragesItsBaseUsed) {
    AnnualCase c(kStart, kDismissal, kUpdate, 120.0, Amount(1500));
    c.record().setText(u"CALCULA_HORAS_EXTRAS", QStringLiteral("S"));
    Row notice = NoticeRow(30);
    notice.setText(u"SOBRE_HORA_EXTRA", QStringLiteral("S"));
    c.insert(notice);

    const Money total = c.calculate([&](const Row& record) {
        // Ten day hours at 15.00 in every month of the window, as the overtime item leaves them.
        TdmComuns& comuns = c.modules().dmComuns;
        // The dismissal month comes first and the window start second; the months must exist
        // before the loop below can fill them.
        comuns.EnsureStatementMonths(QDate(2005, 3, 1), QDate(2004, 4, 1), AnnualCase::kCaseId);
        for (StatementMonth* month : comuns.statement().months()) {
            month->numeroMedioHeDiurno = 1000;
            month->salarioHeDiurno = Amount(15);
        }
        return c.modules().dmAviso.CalculateNotice(record);
    });

    EXPECT_EQ(total, Amount(1980)); // (1,500 + 10 × 15.00) × 1.2
    const Row stored = StoredNotice(c);
    // Only the day-overtime pair was filled, so the night-overtime and night-work pairs must be
    // stored as zero.
    EXPECT_EQ(stored.scaled(u"NUMERO_MEDIO_HE_DIURNAS"), 1000);
    EXPECT_EQ(stored.money(u"VALOR_HE_DIURNA"), Amount(15));
    EXPECT_EQ(stored.scaled(u"NUMERO_MEDIO_HE_NOTURNAS"), 0);
    EXPECT_EQ(stored.money(u"VALOR_HE_NOTURNA"), Amount(0));
    EXPECT_EQ(stored.scaled(u"NUMERO_MEDIO_HN"), 0);
    EXPECT_EQ(stored.money(u"VALOR_HN"), Amount(0));
}

// Built without index or salary arguments. Clearing DATA_FIM_PACTO makes the run throw a
// CalculationError whose message starts with the item's name.
TEST(NoticeCalculation, MissingContractDatesStopTheRunNamingTheItem) {
    AnnualCase c(kStart, kDismissal, kUpdate);
    c.insert(NoticeRow(30));
    c.record().setNull(u"DATA_FIM_PACTO");
    try {
        Calculate(c);
        FAIL() << "no error";
    } catch (const CalculationError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Aviso Prévio: o Início do Pacto e a Dispensa devem ser "
                                 "informados."));
    }
}

// An empty text means that no message is expected.
struct MessageCase {
    bool onThirteenth;
    bool onVacation;
    int days;
    const char* text;
};

class NoticeMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(NoticeMessage, NamesTheRegeneratedItemsAndTheMonths) {
    const MessageCase& param = GetParam();
    AnnualCase c(kStart, kDismissal, kUpdate);
    c.modules().dmAviso.NoticeProjectionMessage(param.onThirteenth, param.onVacation, param.days);
    if (param.text[0] == '\0') {
        EXPECT_TRUE(c.prompts().messages.isEmpty());
    } else {
        EXPECT_EQ(c.prompts().messages, QStringList{QString::fromUtf8(param.text)});
    }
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

// The notice is inserted before the defaults are created, so both the dismissal year and the last
// vacation period include its two months; the UPDATE marks every year as claimed, which
// regeneration should undo.
class NoticeRemoval : public testing::Test {
protected:
    NoticeRemoval()
        : c(kStart, kDismissal, kUpdate) {
        c.insert(NoticeRow(45));
        c.modules().dm13.CreateThirteenthDefaults(AnnualCase::kCaseId);
        c.modules().dmFerias.CreateVacationDefaults(kDismissal, kStart, AnnualCase::kCaseId);
        // A change the user made by hand.
        c.database().execute(QStringLiteral("UPDATE TAB_13_SALARIO SET IND_CALCULA = 'S'"));
    }

    // The two flags choose which of the two items get their rows regenerated.
    void remove(bool thirteenthTicked, bool vacationTicked) {
        c.modules().dmAviso.RemoveNoticePeriod(thirteenthTicked, vacationTicked, kDismissal, kStart,
                                               AnnualCase::kCaseId);
    }

    // The last row is the dismissal year, 2005.
    int dismissalYearMonths() {
        return static_cast<int>(c.rows(u"TAB_13_SALARIO").back().integer(u"NUMERO_MESES"));
    }
    // The last row is the period cut by the dismissal.
    int lastPeriodMonths() {
        return static_cast<int>(c.rows(u"TAB_FERIAS").back().integer(u"NUMERO_MESES"));
    }

    AnnualCase c;
};

TEST_F(NoticeRemoval, RegeneratesTheProjectedRowsWithoutTheNotice) {
    // January to March plus the two months of a 45-day notice; June 2004 to March 2005 plus two.
    ASSERT_EQ(dismissalYearMonths(), 5);
    ASSERT_EQ(lastPeriodMonths(), 12);

    remove(true, true);

    // Regenerating both items gives exactly one message.
    EXPECT_EQ(c.prompts().messages.size(), 1);
    EXPECT_TRUE(c.rows(u"TAB_AVISO_PREVIO").empty());
    EXPECT_EQ(dismissalYearMonths(), 3);
    EXPECT_EQ(lastPeriodMonths(), 10);
    // Regenerated rows take their defaults again, so only the dismissal year is claimed and the
    // hand change is lost.
    for (const Row& row : c.rows(u"TAB_13_SALARIO")) {
        EXPECT_EQ(row.text(u"IND_CALCULA"),
                  row.integer(u"ANO") == 2005 ? QStringLiteral("S") : QStringLiteral("N"));
    }
}

// With neither box ticked, the projected months stay, and so does the hand change on the first
// year.
TEST_F(NoticeRemoval, WithoutProjectionOnlyTheNoticeGoes) {
    remove(false, false);

    EXPECT_TRUE(c.prompts().messages.isEmpty());
    EXPECT_TRUE(c.rows(u"TAB_AVISO_PREVIO").empty());
    EXPECT_EQ(dismissalYearMonths(), 5);
    EXPECT_EQ(lastPeriodMonths(), 12);
    EXPECT_EQ(c.rows(u"TAB_13_SALARIO").front().text(u"IND_CALCULA"), QStringLiteral("S"));
}

// Clearing the contract end makes regeneration throw; the notice row survives, so its deletion and
// the regeneration succeed or fail together.
TEST_F(NoticeRemoval, FailedRegenerationLeavesEveryRowAsItWas) {
    c.modules().dmComuns.SetContractEnd(QDate());
    EXPECT_THROW(remove(true, true), Error);
    EXPECT_EQ(c.rows(u"TAB_AVISO_PREVIO").size(), 1u);
    EXPECT_EQ(dismissalYearMonths(), 5);
    EXPECT_EQ(lastPeriodMonths(), 12);
}

} // namespace
} // namespace quorra::test
