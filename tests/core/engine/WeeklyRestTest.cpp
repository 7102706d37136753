#include "core/engine/EarningsFixture.h"

namespace quorra::test {
namespace {

// A contract from 10 March to 20 May 2005 with a fixed salary of 1,000.00.
class WeeklyRestTest : public EarningsFixture {
protected:
    void SetUp() override { insertContract(kStart, kEnd, QDate(2006, 1, 1), Amount("1000")); }

    void insertRest(std::initializer_list<const char16_t*> covered,
                    const QString& onlyReflexes = QStringLiteral("N")) {
        Row row = newRow(QStringLiteral("TAB_RSR"));
        for (const ColumnDef& column : row.table().columns) {
            if (column.name.startsWith(QLatin1String("SOBRE_")))
                row.setText(column.name, QStringLiteral("N"));
        }
        for (const char16_t* column : covered)
            row.setText(QStringView(column), QStringLiteral("S"));
        row.setText(u"IND_APENAS_REFLEXO", onlyReflexes);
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

    rest.openRestReflex(true, true, kCase);
    EXPECT_EQ(rest.restReflexFlag(QStringLiteral("sobre_hora_extra")), QStringLiteral("S"));
    EXPECT_EQ(rest.restReflexFlag(QStringLiteral("sobre_noturno")), QStringLiteral("N"));
    // A notice row that does not ask for the add-on gets none, whatever the rest row says.
    rest.openRestReflex(true, false, kCase);
    EXPECT_EQ(rest.restReflexFlag(QStringLiteral("sobre_hora_extra")), QStringLiteral("N"));
}

TEST_F(WeeklyRestTest, CaseWithoutARestRowComputesNothing) {
    openStatement();
    EXPECT_EQ(calculate(), Money());
    rest.openRestReflex(true, true, kCase);
    EXPECT_EQ(rest.restReflexFlag(QStringLiteral("sobre_salario_fixo")), QStringLiteral("N"));
}

} // namespace
} // namespace quorra::test
