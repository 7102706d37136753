/*
 * Tests fines. Parameter cases check the start of the reference window: twelve months ending with
 * the dismissal month, but never before the contract start. The FinesRun fixture sets up a
 * contract with salary and FGTS switched on as computed items, and stores totals for salary, FGTS
 * and notice. Its tests cover the article 467 value, the article 477 value corrected by the
 * dismissal month's factor, interest applied after fines, the error for a missing dismissal date,
 * and a case without a fines row.
 */
#include "core/engine/ChargesFixture.h"
#include "core/engine/FinesItem.h"

#include <gtest/gtest.h>

namespace quorra::test {
namespace {

struct WindowCase {
    const char* what;
    QDate contractStart;
    QDate dismissal;
    QDate windowStart;
};

class FinesWindow : public testing::TestWithParam<WindowCase> {};

// Each case names a contract start and a dismissal, and gives the expected first day of the
// window.
TEST_P(FinesWindow, CoversTheTwelveMonthsThatEndWithTheDismissal) {
    const WindowCase& param = GetParam();
    EXPECT_EQ(FinesReferenceWindowStart(param.contractStart, param.dismissal), param.windowStart);
}

// December 2004 dismissal gives January 2004, and May gives June 2003. A contract starting
// 01/03/2004 cuts the window to its own start.
INSTANTIATE_TEST_SUITE_P(Cases, FinesWindow,
                         testing::Values(WindowCase{"dismissal in December", QDate(2000, 1, 1),
                                                    QDate(2004, 12, 10), QDate(2004, 1, 1)},
                                         WindowCase{"dismissal in May", QDate(2000, 1, 1),
                                                    QDate(2004, 5, 10), QDate(2003, 6, 1)},
                                         WindowCase{"a younger contract", QDate(2004, 3, 1),
                                                    QDate(2004, 5, 10), QDate(2004, 3, 1)},
                                         WindowCase{"a contract started on the window's first day",
                                                    QDate(2003, 6, 1), QDate(2004, 5, 10),
                                                    QDate(2003, 6, 1)}));

// A contract from 01/03/2004 to 10/12/2004 at 1,500.00 a month; December is corrected by 1.2.
// Stored totals: salary 1,000.0001 and FGTS 400.00, which the case computes, and notice 300.00,
// which it does not.
class FinesRun : public ChargesFixture {
protected:
    FinesRun() {
        insertContract(QDate(2004, 3, 1), QDate(2004, 12, 10), QDate(2005, 1, 1), Amount("1500"));
        program.insertIndex(QDate(2005, 1, 1), 120);
        // Only salary, FGTS and fines are marked as computed. The notice total below is therefore
        // left out of article 467 even when chosen.
        computeItems({u"CALCULA_SALARIO", u"CALCULA_FGTS", u"CALCULA_MULTAS"});
        // The extra .0001 makes the article 467 half end in a 5 at the fifth decimal, which tests
        // rounding.
        insertTotal(QStringLiteral("TAB_SALARIO"), u"VALOR_DEVIDO", Amount("1000.0001"));
        insertTotal(QStringLiteral("TAB_FGTS"), u"VALOR_APURADO", Amount("400"));
        insertTotal(QStringLiteral("TAB_AVISO_PREVIO"), u"VALOR_DEVIDO", Amount("300"));
        openStatement();
    }

    // Each flag is stored as "S" or "N". Which totals count is then chosen with choose.
    Row finesRow(bool article467, bool article477) const {
        Row row = newRow(QStringLiteral("TAB_MULTAS"));
        row.setText(u"IND_CALCULA_467", article467 ? QStringLiteral("S") : QStringLiteral("N"));
        row.setText(u"IND_CALCULA_477", article477 ? QStringLiteral("S") : QStringLiteral("N"));
        return row;
    }

    // caseRecord supplies the stored case row, including its dismissal date DATA_FIM_PACTO.
    Money calculate() { return modules.fines.calculateFines(caseRecord()); }
    Row storedFines() const { return stored(QStringLiteral("TAB_MULTAS")); }
};

TEST_F(FinesRun, Article467WithNothingChosenIsStoredAsZero) {
    store(finesRow(true, false));
    // With no totals chosen, the stored article 467 value must be zero, not null.
    EXPECT_EQ(calculate(), Money());
    const Row stored = storedFines();
    EXPECT_FALSE(stored.isNull(u"VALOR_APURADO_467"));
    EXPECT_EQ(stored.money(u"VALOR_APURADO_467"), Money());
}

TEST_F(FinesRun, Article467IsHalfOfTheChosenTotalsOfComputedItems) {
    Row row = finesRow(true, false);
    // The notice is chosen but not computed, so only salary and FGTS are halved.
    choose(row, {u"SOBRE_467_SALARIO", u"SOBRE_467_FGTS", u"SOBRE_467_AVISO_PREVIO"});
    store(row);
    // (1,000.0001 + 400.00) / 2 = 700.00005: ties to even.
    EXPECT_EQ(calculate(), Amount("700"));
    EXPECT_EQ(storedFines().money(u"VALOR_APURADO_467"), Amount("700"));
}

TEST_F(FinesRun, Article477WithTheFixedSalaryIsItCorrectedByTheDismissalMonth) {
    Row row = finesRow(false, true);
    choose(row, {u"SOBRE_477_SALARIO_FIXO"});
    store(row);
    EXPECT_EQ(calculate(), Amount("1800")); // 1,500.00 × 1.2
    EXPECT_EQ(modules.totals.finesTotal(kCase), Amount("1800"));
}

TEST_F(FinesRun, TheInterestAfterTheFinesIncludesThem) {
    Row row = finesRow(true, true);
    // Article 467 on FGTS alone is 400.00 / 2 = 200.00. Article 477 gives 1,800.00.
    choose(row, {u"SOBRE_467_FGTS", u"SOBRE_477_SALARIO_FIXO"});
    store(row);
    Row interest = newRow(QStringLiteral("TAB_JUROS"));
    interest.setDate(u"DATA_INICIO_JUROS", QDate(2005, 1, 1));
    interest.setDate(u"DATA_FIM_JUROS", QDate(2005, 1, 30)); // 30 days: 0.0100
    interest.setText(u"METODO_JUROS", QStringLiteral("P"));
    interest.setText(u"IND_MULTAS", QStringLiteral("S"));
    store(interest);

    EXPECT_EQ(calculate(), Amount("200") + Amount("1800"));
    // Interest on both fines: 2,000.00 × 0.0100 = 20.00.
    EXPECT_EQ(modules.interest.calculateInterest(caseRecord()), Amount("20"));
}

TEST_F(FinesRun, Article477NeedsTheDismissalDate) {
    Row row = finesRow(false, true);
    choose(row, {u"SOBRE_477_SALARIO_FIXO"});
    store(row);
    // The dismissal date is cleared on the row passed to calculateFines, not on the stored record.
    Row record = caseRecord();
    record.setNull(u"DATA_FIM_PACTO");
    EXPECT_EQ(CalculationMessage([&] { modules.fines.calculateFines(record); }),
              QStringLiteral("Multa do artigo 477: a data de dispensa não foi informada."));
}

// No TAB_MULTAS row is stored. Both the calculation and the stored total come out as zero, not an
// error.
TEST_F(FinesRun, ACaseWithoutItsRowHasNoFines) {
    EXPECT_EQ(calculate(), Money());
    EXPECT_EQ(modules.fines.finesTotal(kCase), Money());
}

} // namespace
} // namespace quorra::test
