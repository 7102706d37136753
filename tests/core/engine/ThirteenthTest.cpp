#include "base/Error.h"
#include "core/engine/AnnualFixture.h"

#include <gtest/gtest.h>

namespace quorra::test {
namespace {

const QDate kStart(2003, 5, 10);
const QDate kDismissal(2005, 8, 20);
const QString kTable = QStringLiteral("TAB_13_SALARIO");

struct YearRow {
    int year;
    const char* claimed;
    int months;
};

class ThirteenthTest : public AnnualFixture {
protected:
    void expectYears(const std::vector<YearRow>& expected) {
        const std::vector<Row> years = rows(kTable);
        ASSERT_EQ(years.size(), expected.size());
        for (size_t i = 0; i < years.size(); ++i) {
            SCOPED_TRACE(expected[i].year);
            EXPECT_EQ(years[i].integer(u"ANO"), expected[i].year);
            EXPECT_EQ(years[i].text(u"IND_CALCULA"), QString::fromLatin1(expected[i].claimed));
            EXPECT_EQ(years[i].integer(u"NUMERO_MESES"), expected[i].months);
        }
    }

    void insertNotice(int days, const char* onThirteenth) {
        Row row = newRow(QStringLiteral("TAB_AVISO_PREVIO"));
        row.setInteger(u"QUANTIDADE_DIAS", days);
        row.setText(u"IND_REFLEXO_13_SALARIO", QString::fromLatin1(onThirteenth));
        row.setText(u"IND_REFLEXO_FERIAS", QStringLiteral("N"));
        row.setText(u"SOBRE_SALARIO_FIXO", QStringLiteral("S"));
        store(row);
    }

    void createDefaults() { modules.thirteenthSalary.createThirteenthDefaults(kCase); }

    void claim(int year, const char* claimed) {
        database.execute(QStringLiteral("UPDATE TAB_13_SALARIO SET IND_CALCULA = ? WHERE ANO = ?"),
                         {QString::fromLatin1(claimed), year});
    }

    Money calculate13() {
        return calculate(
            [this](const Row& r) { return modules.thirteenthSalary.calculateThirteenth(r); });
    }

    Row year(int year) {
        for (const Row& row : rows(kTable)) {
            if (row.integer(u"ANO") == year)
                return row;
        }
        throw std::runtime_error("no such year");
    }
};

struct DefaultsCase {
    QDate start;
    QDate end;
    std::vector<YearRow> expected;
};

class ThirteenthDefaults : public ThirteenthTest,
                           public testing::WithParamInterface<DefaultsCase> {};

TEST_P(ThirteenthDefaults, CountWholeTwelfthsFromTheFifteenth) {
    createCase(GetParam().start, GetParam().end, GetParam().end);
    createDefaults();
    expectYears(GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    CountedMonths, ThirteenthDefaults,
    testing::Values(
        DefaultsCase{QDate(2005, 1, 10), QDate(2005, 10, 20), {{2005, "S", 10}}},
        DefaultsCase{QDate(2005, 1, 10), QDate(2005, 10, 10), {{2005, "S", 9}}},
        DefaultsCase{QDate(2005, 3, 16), QDate(2005, 10, 20), {{2005, "S", 7}}},
        DefaultsCase{QDate(2005, 3, 15), QDate(2005, 10, 20), {{2005, "S", 8}}},
        DefaultsCase{QDate(2005, 3, 20), QDate(2005, 3, 25), {{2005, "S", 0}}},
        DefaultsCase{kStart, kDismissal, {{2003, "N", 8}, {2004, "N", 12}, {2005, "S", 8}}},
        DefaultsCase{
            kStart, QDate(2005, 12, 20), {{2003, "N", 8}, {2004, "N", 12}, {2005, "S", 12}}},
        DefaultsCase{kStart, QDate(2005, 1, 10), {{2003, "N", 8}, {2004, "N", 12}, {2005, "S", 0}}},
        DefaultsCase{QDate(2003, 12, 20), QDate(2004, 8, 20), {{2003, "N", 0}, {2004, "S", 8}}}));

struct ProjectionCase {
    int days;
    const char* reflects;
    int months;
};

class ThirteenthProjection : public ThirteenthTest,
                             public testing::WithParamInterface<ProjectionCase> {};

TEST_P(ThirteenthProjection, AddsTheNoticeMonthsToTheDismissalYearOnly) {
    createCase(kStart, kDismissal, kDismissal);
    insertNotice(GetParam().days, GetParam().reflects);
    createDefaults();
    expectYears({{2003, "N", 8}, {2004, "N", 12}, {2005, "S", GetParam().months}});
}

INSTANTIATE_TEST_SUITE_P(HalfToEven, ThirteenthProjection,
                         testing::Values(ProjectionCase{45, "S", 10}, ProjectionCase{75, "S", 10},
                                         ProjectionCase{33, "S", 9}, ProjectionCase{30, "S", 9},
                                         ProjectionCase{45, "N", 8}));

TEST_F(ThirteenthTest, DefaultsBaseOnTheFixedSalaryAloneAndLeaveExistingRowsAlone) {
    createCase(kStart, kDismissal, kDismissal);
    createDefaults();
    for (const Row& row : rows(kTable)) {
        EXPECT_EQ(row.text(u"SOBRE_SALARIO_FIXO"), QStringLiteral("S"));
        for (const char16_t* flag :
             {u"SOBRE_DIFERENCA_SALARIAL", u"SOBRE_SALARIO_VARIAVEL", u"SOBRE_HORA_EXTRA",
              u"SOBRE_NOTURNO", u"SOBRE_INSALUBRIDADE", u"SOBRE_PERICULOSIDADE", u"SOBRE_RSR"})
            EXPECT_EQ(row.text(flag), QStringLiteral("N"));
        EXPECT_TRUE(row.isNull(u"VALOR_DEVIDO"));
    }

    claim(2004, "S");
    database.execute(QStringLiteral("UPDATE TAB_13_SALARIO SET NUMERO_MESES = 5 WHERE ANO = 2004"));
    createDefaults();
    expectYears({{2003, "N", 8}, {2004, "S", 5}, {2005, "S", 8}});
}

TEST_F(ThirteenthTest, DefaultsRefuseAContractThatEndsBeforeItStarts) {
    createCase(kStart, kDismissal, kDismissal);
    services.setContractEnd(QDate(2002, 1, 1));
    try {
        createDefaults();
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("13º Salário: a data da Dispensa deve ser MAIOR que o Início do "
                                 "Pacto."));
    }
    services.setContractEnd(QDate());
    EXPECT_THROW(createDefaults(), Error);
    EXPECT_TRUE(rows(kTable).empty());
}

TEST_F(ThirteenthTest, DismissalYearTakesTheDismissalMonthAtFactorOne) {
    createCase(kStart, kDismissal, kDismissal);
    createDefaults();

    EXPECT_EQ(calculate13(), Amount("800"));

    EXPECT_EQ(year(2005).money(u"BASE_CALCULO"), Amount("1200"));
    EXPECT_EQ(year(2005).money(u"VALOR_DEVIDO"), Amount("800"));
    EXPECT_EQ(storedMonth(2005, 8).thirteenthSalary, Amount("800"));
    EXPECT_TRUE(year(2004).isNull(u"VALOR_DEVIDO"));
}

TEST_F(ThirteenthTest, EarlierYearsTakeDecemberAndTheAmountsAreCorrectedToTheCent) {
    // The update date's index makes every month that ended before it worth 1.234567891.
    createCase(kStart, kDismissal, QDate(2005, 9, 15), 123.4567891);
    createDefaults();
    claim(2004, "S");

    // 1,200.00 × 1.234567891 = 1,481.48; 800.00 × 1.234567891 = 987.65.
    EXPECT_EQ(calculate13(), Amount("1481.48") + Amount("987.65"));

    EXPECT_EQ(year(2004).money(u"BASE_CALCULO"), Amount("1481.48"));
    EXPECT_EQ(year(2004).money(u"VALOR_DEVIDO"), Amount("1481.48"));
    EXPECT_EQ(year(2005).money(u"BASE_CALCULO"), Amount("1481.48"));
    EXPECT_EQ(year(2005).money(u"VALOR_DEVIDO"), Amount("987.65"));
    EXPECT_EQ(storedMonth(2004, 12).thirteenthSalary, Amount("1200"));
    EXPECT_EQ(storedMonth(2005, 8).thirteenthSalary, Amount("800"));
}

TEST_F(ThirteenthTest, StoredTotalKeepsYearsNoLongerClaimed) {
    createCase(kStart, kDismissal, kDismissal);
    createDefaults();
    claim(2004, "S");
    EXPECT_EQ(calculate13(), Amount("2000"));

    claim(2004, "N");
    EXPECT_EQ(calculate13(), Amount("800"));
    EXPECT_EQ(modules.thirteenthSalary.thirteenthTotal(kCase), Amount("2000"));
}

TEST_F(ThirteenthTest, VariableSalaryIsAveragedFromJanuaryToTheReferenceMonth) {
    createCase(kStart, kDismissal, kDismissal);
    setVariableSalary(2005, 2, Amount("400"));
    setVariableSalary(2005, 8, Amount("400"));
    setVariableSalary(2004, 12, Amount("900")); // outside the 2005 window
    createDefaults();
    database.execute(QStringLiteral("UPDATE TAB_13_SALARIO SET SOBRE_SALARIO_VARIAVEL = 'S'"));

    // 800 over January to August is 100 a month: (1,200 + 100) × 8 ÷ 12, stored to the cent.
    EXPECT_EQ(calculate13(), Amount("866.67"));
    EXPECT_EQ(year(2005).money(u"BASE_CALCULO"), Amount("1300"));
    EXPECT_EQ(storedMonth(2005, 8).thirteenthSalary, Money::fromUnits(8666667));
}

TEST_F(ThirteenthTest, WeeklyRestAddsOneSixthToTheFixedSalary) {
    createCase(kStart, kDismissal, kDismissal);
    record.setText(u"CALCULA_RSR", QStringLiteral("S"));
    Row rest = newRow(QStringLiteral("TAB_RSR"));
    rest.setText(u"SOBRE_SALARIO_FIXO", QStringLiteral("S"));
    store(rest);
    createDefaults();
    EXPECT_EQ(calculate13(), Amount("800"));

    database.execute(QStringLiteral("UPDATE TAB_13_SALARIO SET SOBRE_RSR = 'S'"));
    EXPECT_EQ(calculate13(), Amount("933.33")); // 1,400.00 × 8 ÷ 12
}

// By the calendar the add-on is the ratio of each month whose earnings enter the base. August
// 2005 up to the dismissal on the 20th: Sundays 7 and 14 and the local holiday of Monday 15,
// 3 rest days to 17 working days. February 2005: 4 Sundays to 24 working days (Carnival is no
// holiday by law).
TEST_F(ThirteenthTest, WeeklyRestByTheCalendarAddsEachMonthsRatio) {
    createCase(kStart, kDismissal, kDismissal);
    setVariableSalary(2005, 2, Amount("400"));
    setVariableSalary(2005, 8, Amount("400"));
    record.setText(u"CALCULA_RSR", QStringLiteral("S"));
    Row rest = newRow(QStringLiteral("TAB_RSR"));
    rest.setText(u"SOBRE_SALARIO_FIXO", QStringLiteral("S"));
    rest.setText(u"SOBRE_SALARIO_VARIAVEL", QStringLiteral("S"));
    rest.setText(u"TIPO_CALCULO", QStringLiteral("C"));
    rest.setText(u"FERIADOS_LOCAIS", QStringLiteral("15/08/2005"));
    store(rest);
    createDefaults();
    database.execute(
        QStringLiteral("UPDATE TAB_13_SALARIO SET SOBRE_RSR = 'S', SOBRE_SALARIO_VARIAVEL = 'S'"));

    // Fixed: 1,200.00 × (1 + 3/17) = 1,411.7647. Variable: (800 + 400 × 1/6 + 400 × 3/17) ÷ 8
    // = 117.1569. (1,411.7647 + 117.1569) × 8 ÷ 12 = 1,019.2811.
    EXPECT_EQ(calculate13(), Amount("1019.28"));
}

TEST_F(ThirteenthTest, YearRowWithoutAYearStopsTheRun) {
    createCase(kStart, kDismissal, kDismissal);
    createDefaults();
    database.execute(QStringLiteral("UPDATE TAB_13_SALARIO SET ANO = 0 WHERE ANO = 2005"));
    try {
        calculate13();
        FAIL() << "no error";
    } catch (const CalculationError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("13º Salário: ano inválido (0)."));
    }
}

// A claimed year outside the contract (a year the notice projects into, or a broken case file):
// its reference month is the dismissal, its averaging window holds no month and counts 0, and
// the statement month of the year is built with the dismissal pay.
TEST_F(ThirteenthTest, YearAfterTheContractTakesTheDismissalPayWithoutAverages) {
    createCase(kStart, kDismissal, QDate(2005, 9, 15), 120.0);
    for (int month = 1; month <= 8; ++month)
        setVariableSalary(2005, month, Amount("300"));
    Row claimed = newRow(kTable);
    claimed.setInteger(u"ANO", 2006);
    claimed.setText(u"IND_CALCULA", QStringLiteral("S"));
    claimed.setText(u"SOBRE_SALARIO_FIXO", QStringLiteral("S"));
    claimed.setText(u"SOBRE_SALARIO_VARIAVEL", QStringLiteral("S"));
    claimed.setInteger(u"NUMERO_MESES", 2);
    store(claimed);

    // August 2006 ends after the update date: factor 1.
    EXPECT_EQ(calculate13(), Amount("200"));

    const Row stored = year(2006);
    EXPECT_EQ(stored.text(u"IND_CALCULA"), QStringLiteral("S"));
    EXPECT_EQ(stored.integer(u"NUMERO_MESES"), 2);
    EXPECT_EQ(stored.money(u"BASE_CALCULO"), Amount("1200"));
    EXPECT_EQ(stored.money(u"VALOR_DEVIDO"), Amount("200"));
    const StatementMonth august = storedMonth(2006, 8);
    EXPECT_EQ(august.fixedSalary, Amount("1200"));
    EXPECT_EQ(august.thirteenthSalary, Amount("200"));
    EXPECT_EQ(storedMonthCount(), 2); // the dismissal month and August 2006
}

} // namespace
} // namespace quorra::test
