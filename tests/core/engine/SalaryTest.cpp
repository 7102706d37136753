#include "base/Error.h"
#include "core/engine/EarningsFixture.h"

namespace quorra::test {
namespace {

class SalaryTest : public EarningsFixture {
protected:
    SalaryItem& salary = modules.salary;

    void insertSalaryMonth(int year, int month, int days, bool claimed) {
        Row row = newRow(QStringLiteral("TAB_SALARIO"));
        row.setInteger(u"ANO", year);
        row.setInteger(u"MES", month);
        row.setInteger(u"NUMERO_DIAS", days);
        row.setText(u"IND_CALCULA", claimed ? QStringLiteral("S") : QStringLiteral("N"));
        row.setText(u"SOBRE_SALARIO_FIXO", QStringLiteral("S"));
        store(row);
    }
};

struct DefaultsCase {
    QDate start;
    QDate end;
    // (year, month, days, claimed) of every row, in order.
    std::vector<std::tuple<int, int, int, QString>> rows;
};

class SalaryDefaultsTest : public SalaryTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(SalaryDefaultsTest, ProposesTheDaysOfEveryMonthAndClaimsTheLast) {
    const DefaultsCase& c = GetParam();
    salary.createSalaryDefaults(c.end, c.start, kCase);
    const std::vector<Row> created = rows(QStringLiteral("TAB_SALARIO"));
    ASSERT_EQ(created.size(), c.rows.size());
    for (size_t i = 0; i < created.size(); ++i) {
        const auto& [year, month, days, claimed] = c.rows[i];
        EXPECT_EQ(created[i].integer(u"ANO"), year) << i;
        EXPECT_EQ(created[i].integer(u"MES"), month) << i;
        EXPECT_EQ(created[i].integer(u"NUMERO_DIAS"), days) << i;
        EXPECT_EQ(created[i].text(u"IND_CALCULA"), claimed) << i;
        EXPECT_EQ(created[i].text(u"SOBRE_SALARIO_FIXO"), QStringLiteral("S"));
        EXPECT_EQ(created[i].text(u"SOBRE_SALARIO_VARIAVEL"), QStringLiteral("N"));
        EXPECT_EQ(created[i].text(u"SOBRE_DIFERENCA_SALARIAL"), QStringLiteral("N"));
    }
}

const QString S = QStringLiteral("S");
const QString N = QStringLiteral("N");

INSTANTIATE_TEST_SUITE_P(
    Contracts, SalaryDefaultsTest,
    ::testing::Values(
        DefaultsCase{QDate(2005, 1, 10), QDate(2005, 1, 20), {{2005, 1, 11, S}}},
        // A whole calendar month inside the contract is a whole 30-day month; a part of one
        // counts its calendar days.
        DefaultsCase{QDate(2005, 1, 1), QDate(2005, 1, 31), {{2005, 1, 30, S}}},
        DefaultsCase{QDate(2005, 2, 1), QDate(2005, 2, 28), {{2005, 2, 30, S}}},
        DefaultsCase{QDate(2004, 2, 1), QDate(2004, 2, 29), {{2004, 2, 30, S}}},
        DefaultsCase{QDate(2004, 2, 1), QDate(2004, 2, 28), {{2004, 2, 28, S}}},
        DefaultsCase{QDate(2005, 7, 2), QDate(2005, 7, 31), {{2005, 7, 30, S}}},
        DefaultsCase{QDate(2005, 1, 10),
                     QDate(2005, 3, 15),
                     {{2005, 1, 21, N}, {2005, 2, 30, N}, {2005, 3, 15, S}}},
        DefaultsCase{QDate(2005, 1, 10), QDate(2005, 2, 28), {{2005, 1, 21, N}, {2005, 2, 30, S}}},
        DefaultsCase{QDate(2005, 1, 10), QDate(2005, 2, 27), {{2005, 1, 21, N}, {2005, 2, 27, S}}},
        DefaultsCase{QDate(2005, 4, 10), QDate(2005, 5, 31), {{2005, 4, 21, N}, {2005, 5, 30, S}}},
        DefaultsCase{QDate(2004, 12, 31), QDate(2005, 1, 5), {{2004, 12, 0, N}, {2005, 1, 5, S}}},
        // A contract that ends before it starts has no months.
        DefaultsCase{QDate(2005, 3, 10), QDate(2005, 1, 5), {}}));

TEST_F(SalaryTest, DefaultsLeaveExistingRowsAlone) {
    insertSalaryMonth(2005, 3, 12, false);
    salary.createSalaryDefaults(QDate(2005, 5, 20), QDate(2005, 1, 10), kCase);
    const std::vector<Row> kept = rows(QStringLiteral("TAB_SALARIO"));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front().integer(u"NUMERO_DIAS"), 12);
}

TEST_F(SalaryTest, DueIsDaysOfTheBaseAndCorrectedToTheCent) {
    insertContract(QDate(2005, 1, 10), QDate(2005, 3, 17), QDate(2005, 7, 1), Amount("1000"));
    program.insertIndex(QDate(2005, 7, 1), 150.0);
    insertSalaryMonth(2005, 3, 17, true);
    openStatement();

    EXPECT_EQ(salary.calculateSalary(kCase), Amount("850"));
    EXPECT_EQ(month(2005, 3).salary, Money::fromUnits(5666667));
    const Row row = rows(QStringLiteral("TAB_SALARIO")).front();
    EXPECT_EQ(row.money(u"BASE_CALCULO"), Amount("1500"));
    EXPECT_EQ(row.money(u"VALOR_DEVIDO"), Amount("850"));
}

TEST_F(SalaryTest, StoredTotalCountsRowsNoLongerClaimed) {
    insertContract(QDate(2005, 1, 10), QDate(2005, 3, 17), QDate(2005, 7, 1), Amount("1000"));
    insertSalaryMonth(2005, 2, 30, true);
    insertSalaryMonth(2005, 3, 15, true);
    openStatement();
    EXPECT_EQ(salary.calculateSalary(kCase), Amount("1500"));

    database.execute(QStringLiteral("UPDATE TAB_SALARIO SET IND_CALCULA = 'N' WHERE MES = 2"));
    EXPECT_EQ(salary.calculateSalary(kCase), Amount("500"));
    EXPECT_EQ(salary.salaryTotal(kCase), Amount("1500"));
}

TEST_F(SalaryTest, MonthOutsideTheCalendarStopsTheRunNamingIt) {
    insertContract(QDate(2005, 1, 10), QDate(2005, 3, 17), QDate(2005, 7, 1), Amount("1000"));
    insertSalaryMonth(2005, 13, 30, true);
    openStatement();
    EXPECT_EQ(CalculationMessage([&] { salary.calculateSalary(kCase); }),
              QStringLiteral("Salário: mês inválido (13/2005)."));
}

} // namespace
} // namespace quorra::test
