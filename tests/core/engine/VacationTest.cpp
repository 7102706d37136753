#include "base/Error.h"
#include "core/engine/AnnualFixture.h"

#include <gtest/gtest.h>

namespace quorra::test {
namespace {

const QDate kStart(2003, 3, 10);
const QDate kDismissal(2005, 8, 25);
const QString kTable = QStringLiteral("TAB_FERIAS");

struct Period {
    QDate first;
    QDate last;
    const char* claimed;
    int months;
};

class VacationTest : public AnnualFixture {
protected:
    void expectPeriods(const std::vector<Period>& expected) {
        const std::vector<Row> periods = rows(kTable);
        ASSERT_EQ(periods.size(), expected.size());
        for (size_t i = 0; i < periods.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(periods[i].date(u"PERIODO_INICIAL"), expected[i].first);
            EXPECT_EQ(periods[i].date(u"PERIODO_FINAL"), expected[i].last);
            EXPECT_EQ(periods[i].text(u"IND_FERIAS"), QString::fromLatin1(expected[i].claimed));
            EXPECT_EQ(periods[i].text(u"IND_TERCO"), QString::fromLatin1(expected[i].claimed));
            EXPECT_EQ(periods[i].integer(u"NUMERO_MESES"), expected[i].months);
        }
    }

    void createDefaults(const QDate& start, const QDate& end) {
        modules.vacation.createVacationDefaults(end, start, kCase);
    }

    Money calculateVacation() {
        return calculate([this](const Row& r) { return modules.vacation.calculateVacation(r); });
    }

    // Keeps only the last period of the standard contract and sets what it claims.
    void claimLastPeriod(const char* vacation, const char* third, const char* twice) {
        database.execute(QStringLiteral("DELETE FROM TAB_FERIAS WHERE PERIODO_FINAL < ?"),
                         {QStringLiteral("2005-08-25")});
        database.execute(
            QStringLiteral("UPDATE TAB_FERIAS SET IND_FERIAS = ?, IND_TERCO = ?, IND_DOBRO = ?"),
            {QString::fromLatin1(vacation), QString::fromLatin1(third),
             QString::fromLatin1(twice)});
    }

    Row lastPeriod() { return rows(kTable).back(); }
};

struct DefaultsCase {
    QDate start;
    QDate end;
    std::vector<Period> expected;
};

class VacationDefaults : public VacationTest, public testing::WithParamInterface<DefaultsCase> {};

TEST_P(VacationDefaults, ClaimOnlyThePeriodCutByTheDismissal) {
    createCase(GetParam().start, GetParam().end, GetParam().end);
    createDefaults(GetParam().start, GetParam().end);
    expectPeriods(GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    AcquisitionPeriods, VacationDefaults,
    testing::Values(DefaultsCase{kStart,
                                 kDismissal,
                                 {{kStart, QDate(2004, 3, 9), "N", 12},
                                  {QDate(2004, 3, 10), QDate(2005, 3, 9), "N", 12},
                                  {QDate(2005, 3, 10), kDismissal, "S", 6}}},
                    DefaultsCase{QDate(2004, 3, 10),
                                 QDate(2005, 3, 9),
                                 {{QDate(2004, 3, 10), QDate(2005, 3, 9), "S", 12}}},
                    DefaultsCase{QDate(2004, 3, 16),
                                 QDate(2005, 3, 15),
                                 {{QDate(2004, 3, 16), QDate(2005, 3, 15), "S", 11}}},
                    DefaultsCase{QDate(2004, 3, 20),
                                 QDate(2005, 3, 19),
                                 {{QDate(2004, 3, 20), QDate(2005, 3, 19), "S", 12}}}));

TEST_F(VacationTest, NoticeProjectionAddsToTheLastPeriodOnly) {
    createCase(kStart, kDismissal, kDismissal);
    Row notice = newRow(QStringLiteral("TAB_AVISO_PREVIO"));
    notice.setInteger(u"QUANTIDADE_DIAS", 30);
    notice.setText(u"IND_REFLEXO_FERIAS", QStringLiteral("S"));
    store(notice);
    createDefaults(kStart, kDismissal);
    expectPeriods({{kStart, QDate(2004, 3, 9), "N", 12},
                   {QDate(2004, 3, 10), QDate(2005, 3, 9), "N", 12},
                   {QDate(2005, 3, 10), kDismissal, "S", 7}});
}

TEST_F(VacationTest, NewRowsTakeTheLastSalaryOfTheFixedPartSingly) {
    createCase(kStart, kDismissal, kDismissal);
    createDefaults(kStart, kDismissal);
    for (const Row& row : rows(kTable)) {
        EXPECT_EQ(row.text(u"IND_DOBRO"), QStringLiteral("N"));
        EXPECT_EQ(row.text(u"IND_REFERENCIA"), QStringLiteral("U"));
        EXPECT_EQ(row.text(u"SOBRE_SALARIO_FIXO"), QStringLiteral("S"));
        EXPECT_EQ(row.text(u"SOBRE_SALARIO_VARIAVEL"), QStringLiteral("N"));
        EXPECT_EQ(row.text(u"SOBRE_RSR"), QStringLiteral("N"));
    }
}

// Unclaimed periods do not count as existing rows; the defaults then skip the periods the case
// already holds, keeping what the user set in them.
TEST_F(VacationTest, DefaultsSkipPeriodsTheCaseAlreadyHolds) {
    createCase(kStart, kDismissal, kDismissal);
    Row kept = newRow(kTable);
    kept.setDate(u"PERIODO_INICIAL", QDate(2004, 3, 10));
    kept.setDate(u"PERIODO_FINAL", QDate(2005, 3, 9));
    kept.setText(u"IND_FERIAS", QStringLiteral("N"));
    kept.setText(u"IND_TERCO", QStringLiteral("N"));
    kept.setInteger(u"NUMERO_MESES", 5);
    store(kept);

    createDefaults(kStart, kDismissal);
    expectPeriods({{kStart, QDate(2004, 3, 9), "N", 12},
                   {QDate(2004, 3, 10), QDate(2005, 3, 9), "N", 5},
                   {QDate(2005, 3, 10), kDismissal, "S", 6}});

    // A case that claims a period is left as it is.
    database.execute(QStringLiteral("DELETE FROM TAB_FERIAS WHERE PERIODO_INICIAL = ?"),
                     {QStringLiteral("2003-03-10")});
    createDefaults(kStart, kDismissal);
    EXPECT_EQ(rows(kTable).size(), 2u);
}

TEST_F(VacationTest, DefaultsRefuseAContractThatEndsBeforeItStarts) {
    createCase(kStart, kDismissal, kDismissal);
    try {
        createDefaults(kDismissal, kStart);
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Férias: a data da Dispensa deve ser MAIOR que o "
                                                  "Início do Pacto."));
    }
    EXPECT_THROW(createDefaults(QDate(), QDate()), Error);
    EXPECT_TRUE(rows(kTable).empty());
}

struct ClaimCase {
    const char* vacation;
    const char* third;
    const char* twice;
    Money due;
    Money statement;
};

class VacationClaim : public VacationTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(VacationClaim, ProportionalPayAndThirdOfSixMonths) {
    const ClaimCase& param = GetParam();
    createCase(kStart, kDismissal, kDismissal);
    createDefaults(kStart, kDismissal);
    claimLastPeriod(param.vacation, param.third, param.twice);

    EXPECT_EQ(calculateVacation(), param.due);

    EXPECT_EQ(lastPeriod().money(u"BASE_CALCULO"), Amount("1200"));
    EXPECT_EQ(lastPeriod().money(u"VALOR_DEVIDO"), param.due);
    EXPECT_EQ(storedMonth(2005, 8).vacation, param.statement);
}

INSTANTIATE_TEST_SUITE_P(Claims, VacationClaim,
                         testing::Values(ClaimCase{"S", "S", "N", Amount("800"), Amount("600")},
                                         ClaimCase{"S", "S", "S", Amount("1600"), Amount("1200")},
                                         ClaimCase{"S", "N", "N", Amount("600"), Amount("600")},
                                         ClaimCase{"N", "S", "N", Amount("200"), Amount("600")}));

TEST_F(VacationTest, CorrectsToTheTenThousandthNotTheCent) {
    createCase(kStart, kDismissal, QDate(2005, 9, 15), 123.4567891);
    createDefaults(kStart, kDismissal);

    // 800.00 × 1.234567891 and 1,200.00 × 1.234567891.
    EXPECT_EQ(calculateVacation(), Money::fromUnits(9876543));
    EXPECT_EQ(lastPeriod().money(u"VALOR_DEVIDO"), Money::fromUnits(9876543));
    EXPECT_EQ(lastPeriod().money(u"BASE_CALCULO"), Money::fromUnits(14814815));
    EXPECT_EQ(modules.vacation.vacationTotal(kCase), Money::fromUnits(9876543));
}

TEST_F(VacationTest, ReferenceChoosesLastSalaryOrPeriodAverage) {
    createCase(kStart, kDismissal, kDismissal);
    setVariableSalary(2005, 8, Amount("600"));
    createDefaults(kStart, kDismissal);
    database.execute(QStringLiteral("UPDATE TAB_FERIAS SET SOBRE_SALARIO_VARIAVEL = 'S'"));

    // Last salary: 1,200 + 600 of August.
    calculateVacation();
    EXPECT_EQ(lastPeriod().money(u"BASE_CALCULO"), Amount("1800"));

    // Average of March to August 2005: 1,200 + 600 ÷ 6.
    database.execute(QStringLiteral("UPDATE TAB_FERIAS SET IND_REFERENCIA = 'M'"));
    calculateVacation();
    EXPECT_EQ(lastPeriod().money(u"BASE_CALCULO"), Amount("1300"));
    EXPECT_EQ(lastPeriod().money(u"VALOR_DEVIDO"), Amount("866.6667"));
}

TEST_F(VacationTest, PeriodWithoutAnEndStopsNamingIt) {
    createCase(kStart, kDismissal, kDismissal);
    createDefaults(kStart, kDismissal);
    database.execute(QStringLiteral("UPDATE TAB_FERIAS SET PERIODO_FINAL = NULL"));
    try {
        calculateVacation();
        FAIL() << "no error";
    } catch (const CalculationError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Férias: o período aquisitivo iniciado em "
                                                  "10/03/2005 não tem Período Final válido."));
    }
}

} // namespace
} // namespace quorra::test
