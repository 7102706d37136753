/*
 * Checks the other credits and debits item. Each entry row is corrected by its month's factor and
 * stored, while the statement month keeps the nominal sum. An entry in a month after the dismissal
 * gets a statement month with the dismissal pay. A month number of 0 stops the run with a message
 * naming the item, the month and the year.
 */
#include "base/Error.h"
#include "core/engine/EarningsFixture.h"

namespace quorra::test {
namespace {

// A contract over 2005; the update date's index is 123.456789, so that a month whose first day
// has the index 100 has the factor 1.23456789.
class OtherEntriesTest : public EarningsFixture {
protected:
    void SetUp() override {
        insertContract(QDate(2005, 1, 1), QDate(2005, 12, 20), QDate(2006, 1, 1), Amount("1000"));
        program.insertIndex(QDate(2006, 1, 1), 123.456789);
    }

    void insertEntry(const QString& table, const QString& description, int year, int month,
                     Money value) {
        Row row = newRow(table);
        row.setText(u"DESCRICAO", description);
        row.setInteger(u"ANO", year);
        row.setInteger(u"MES", month);
        row.setMoney(u"VALOR", value);
        store(row);
    }

    OtherEntriesItem& others = modules.otherEntries;
    const QString kCredits = QStringLiteral("TAB_OUTROS_CREDITO");
    const QString kDebits = QStringLiteral("TAB_OUTROS_DEBITO");
};

TEST_F(OtherEntriesTest, EntriesAreCorrectedOneByOneAndAddUpInTheirMonth) {
    insertEntry(kCredits, QStringLiteral("Comissões"), 2005, 4, Amount("100"));
    insertEntry(kCredits, QStringLiteral("Prêmio"), 2005, 4, Amount("50"));
    openStatement();
    // Each entry is corrected and rounded on its own: 100.00 × 1.23456789 = 123.4568 and 50.00 ×
    // 1.23456789 = 61.7284, in ten-thousandths.
    EXPECT_EQ(others.calculateOtherCredits(kCase), Money::fromUnits(1234568 + 617284));
    const std::vector<Row> entries = rows(kCredits);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].money(u"VALOR_DEVIDO"), Money::fromUnits(1234568));
    EXPECT_EQ(entries[1].money(u"VALOR_DEVIDO"), Money::fromUnits(617284));
    // The statement month holds the uncorrected sum, 100.00 + 50.00.
    EXPECT_EQ(month(2005, 4).otherCredits, Amount("150"));
}

TEST_F(OtherEntriesTest, DebitsGoToTheirOwnColumn) {
    insertEntry(kDebits, QStringLiteral("Adiantamento"), 2005, 6, Amount("100"));
    openStatement();
    EXPECT_EQ(others.calculateOtherDebits(kCase), Money::fromUnits(1234568));
    // Debit rows store their corrected value in VALOR_DESCONTADO rather than VALOR_DEVIDO.
    EXPECT_EQ(rows(kDebits).front().money(u"VALOR_DESCONTADO"), Money::fromUnits(1234568));
    EXPECT_EQ(month(2005, 6).otherDebits, Amount("100"));
    EXPECT_EQ(month(2005, 6).otherCredits, Money());
}

TEST_F(OtherEntriesTest, MonthAfterTheDismissalTakesTheDismissalPay) {
    insertEntry(kCredits, QStringLiteral("Multa normativa"), 2006, 1, Amount("100"));
    openStatement();
    // January 2006 holds the update date, so its factor is 1 and 100.00 stays 100.00.
    EXPECT_EQ(others.calculateOtherCredits(kCase), Amount("100"));
    EXPECT_EQ(month(2006, 1).fixedSalary, Amount("1000"));
}

TEST_F(OtherEntriesTest, MonthOutsideTheCalendarStopsTheRunNamingIt) {
    // Month 0 makes the debit calculation throw. CalculationMessage captures the message, which
    // names the item, the month and the year.
    insertEntry(kDebits, QStringLiteral("Adiantamento"), 2005, 0, Amount("100"));
    openStatement();
    EXPECT_EQ(CalculationMessage([&] { others.calculateOtherDebits(kCase); }),
              QStringLiteral("Outros (Débito): mês inválido (0/2005)."));
}

} // namespace
} // namespace quorra::test
