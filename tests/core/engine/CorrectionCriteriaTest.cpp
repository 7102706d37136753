#include "base/Calendar.h"
#include "base/Error.h"
#include "core/database/RowStore.h"
#include "core/engine/ChargesFixture.h"
#include "core/engine/MonthlyCorrection.h"

#include <QStringList>
#include <cmath>

// The criteria of today's law on a case filed on 10/11/2022 and updated on 16/11/2026. The
// expected factors were computed by hand from the published rates below (exact decimals, then
// rounded half up to nine places); see docs/ARCHITECTURE.md for the arithmetic.
namespace quorra::test {
namespace {

const QDate kFiling(2022, 11, 10);
const QDate kUpdate(2026, 11, 16);

// The published monthly rates (percent) the case needs, consecutive months from the first.
struct SeriesRun {
    MonthlySeries series;
    int year;
    int month;
    const char* rates;
};

const SeriesRun kRates[] = {
    {MonthlySeries::IpcaE, 2022, 2, "0.99 0.95 1.73 0.59 0.69 0.13 -0.73 -0.37 0.16"},
    {MonthlySeries::Ipca, 2022, 11,
     "0.41 0.62 0.53 0.84 0.71 0.61 0.23 -0.08 0.12 0.23 0.26 0.24 0.28 0.56 0.42 0.83 0.16 0.38 "
     "0.46 0.21 0.38 -0.02 0.44 0.56 0.39 0.52 0.16 1.31 0.56 0.43 0.26 0.24 0.26 -0.11 0.48 0.09 "
     "0.18 0.33 0.33 0.70 0.88 0.67 0.58 0.16 0.07 -0.32 0.82 0.14"},
    {MonthlySeries::Selic, 2022, 11,
     "1.02 1.12 1.12 0.92 1.17 0.92 1.12 1.07 1.07 1.14 0.97 1.00 0.92 0.89 0.97 0.80 0.83 0.89 "
     "0.83 0.79 0.91 0.87 0.84 0.93 0.79 0.93 1.01 0.99 0.96 1.06 1.14 1.10 1.28 1.16 1.22 1.28 "
     "1.05 1.22 1.16 1.00 1.21 1.09 1.07 1.12 1.22 1.09 1.08 1.07"},
    {MonthlySeries::Tr, 2022, 2, "0.0 0.0971 0.0555 0.1663 0.1484 0.1631 0.2409 0.1805 0.1494"},
    {MonthlySeries::LegalRate, 2024, 9,
     "0.676227 0.704241 0.385874 0.171924 0.589427 0.902209 0.000000 0.321969 0.623200 0.775982 "
     "0.834880 0.942622 1.305984 0.736394 1.093764 0.851001 0.967510 0.962232 0.155714 0.768672 "
     "0.198293 0.450641 0.706607 1.154527 1.499119 0.379020 0.7476"},
};

// Every rate as (series, first day of its month, percent).
template <typename Visit> void ForEachRate(Visit visit) {
    for (const SeriesRun& run : kRates) {
        QDate month(run.year, run.month, 1);
        for (const QString& rate :
             QString::fromLatin1(run.rates).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            visit(run.series, month, rate);
            month = month.addMonths(1);
        }
    }
}

// The rates as MonthlyCorrection takes them (millionths of a percent), less the months left out.
std::array<MonthlyRates, 5> Rates(std::initializer_list<std::pair<MonthlySeries, QDate>> without) {
    std::array<MonthlyRates, 5> rates;
    ForEachRate([&](MonthlySeries series, const QDate& month, const QString& rate) {
        for (const auto& [leftOut, day] : without) {
            if (leftOut == series && day == month)
                return;
        }
        const QStringList parts = rate.split(QLatin1Char('.'));
        const qint64 whole = parts[0].toLongLong();
        const qint64 fraction = parts.value(1).leftJustified(6, QLatin1Char('0')).toLongLong();
        const qint64 millionths =
            whole * 1'000'000 + (rate.startsWith(QLatin1Char('-')) ? -fraction : fraction);
        rates[static_cast<size_t>(series) - static_cast<size_t>(MonthlySeries::IpcaE)]
             [YearMonthKey(month.year(), month.month())] = millionths;
    });
    return rates;
}

QString Nine(double value) {
    return QString::number(value, 'f', 9);
}

struct FactorCase {
    const char* what;
    CorrectionCriterion criterion;
    int year;
    int month;
    const char* index;
    const char* interest;
    const char* taxableIndex;
};

class MonthlyCorrectionTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(MonthlyCorrectionTest, GivesTheFactorsOfTheMonthWorkedOutByHand) {
    const FactorCase& c = GetParam();
    MonthlyCorrection correction(c.criterion, kFiling, kUpdate, Rates({}));
    const MonthFactors& factors = correction.factors(c.year, c.month);
    EXPECT_EQ(Nine(factors.index), QLatin1String(c.index));
    EXPECT_EQ(Nine(factors.interest), QLatin1String(c.interest));
    EXPECT_EQ(Nine(correction.taxableIndex(c.year, c.month)), QLatin1String(c.taxableIndex));
}

INSTANTIATE_TEST_SUITE_P(
    FiledIn2022UpdatedIn2026, MonthlyCorrectionTest,
    ::testing::Values(
        // Due 07/2022: IPCA-E 07–10/2022 (three months of deflation) × (1 + TR 0.7339 %),
        // SELIC 11/2022–08/2024 (21.34 %), IPCA 09/2024–10/2026 with the taxa legal of those
        // months plus 15/30 of that of 11/2026 (18.531833 %).
        FactorCase{"a salary of 06/2022 across the three phases", CorrectionCriterion::Law14905,
                   2022, 6, "1.331432472", "0.254018376", "1.192921388"},
        FactorCase{"a salary of 01/2022: nine pre-judicial months", CorrectionCriterion::Law14905,
                   2022, 1, "1.398601641", "0.271702271", "1.253102839"},
        // The SELIC runs to 10/2026 (49.41 %): no IPCA, no taxa legal.
        FactorCase{"ADC 58/59: the SELIC up to the update date", CorrectionCriterion::Adc58, 2022,
                   6, "1.481993675", "0.007279534", "1.192921388"},
        FactorCase{"an amount due after the filing", CorrectionCriterion::Law14905, 2023, 5,
                   "1.260557902", "0.233604485", "1.156229021"},
        FactorCase{"an amount due after 08/2024", CorrectionCriterion::Law14905, 2025, 3,
                   "1.063657168", "0.160632772", "1.063657168"},
        FactorCase{"due in the update month: its taxa legal for 15 of 30 days",
                   CorrectionCriterion::Law14905, 2026, 10, "1.000000000", "0.003738000",
                   "1.000000000"},
        FactorCase{"ADC 58/59 after 08/2024: still the SELIC", CorrectionCriterion::Adc58, 2025, 3,
                   "1.216200000", "0.000000000", "1.063657168"}));

// Months of deflation count but never take the amount below its nominal value: updated on
// 01/11/2022, a salary of 08/2022 has only IPCA-E 09–10/2022 (-0.37 %, +0.16 %), 0.99789408, and
// keeps the factor 1; its TR interest is on the deflated amount.
TEST(MonthlyCorrectionDeflationTest, KeepsTheNominalAmount) {
    MonthlyCorrection correction(CorrectionCriterion::Law14905, kFiling, QDate(2022, 11, 1),
                                 Rates({}));
    const MonthFactors& factors = correction.factors(2022, 8);
    EXPECT_EQ(Nine(factors.index), QStringLiteral("1.000000000"));
    EXPECT_EQ(Nine(factors.interest), QStringLiteral("0.003292053"));
}

TEST(MonthlyCorrectionMissingRateTest, StopsNamingTheSeriesTheMonthAndWhenItComesOut) {
    MonthlyCorrection withoutIpca(CorrectionCriterion::Law14905, kFiling, kUpdate,
                                  Rates({{MonthlySeries::Ipca, QDate(2026, 10, 1)}}));
    try {
        withoutIpca.factors(2025, 3);
        ADD_FAILURE() << "no error";
    } catch (const CalculationError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Falta a taxa IPCA de 10/2026 nas tabelas de índices (o IPCA de "
                                 "um mês é divulgado pelo IBGE por volta do dia 10 do mês "
                                 "seguinte). Atualize as tabelas ou escolha uma data de "
                                 "atualização anterior."));
    }
    MonthlyCorrection withoutIpcaE(CorrectionCriterion::Law14905, kFiling, kUpdate,
                                   Rates({{MonthlySeries::IpcaE, QDate(2022, 9, 1)}}));
    EXPECT_EQ(CalculationMessage([&] { withoutIpcaE.factors(2022, 6); }),
              QStringLiteral("Falta a taxa IPCA-E de 09/2022 nas tabelas de índices. Atualize as "
                             "tabelas."));
    EXPECT_EQ(CalculationMessage([&] { withoutIpcaE.factors(2021, 12); }),
              QStringLiteral("Falta a taxa IPCA-E de 01/2022: a série IPCA-E das tabelas de "
                             "índices começa em 02/2022, e este critério não pode ser aplicado a "
                             "meses anteriores."));
    EXPECT_EQ(Nine(withoutIpcaE.factors(2022, 10).index), QStringLiteral("1.342308871"))
        << "a month due after the gap does not need it";
    // ADC 58/59 needs no IPCA until the income tax asks for its split of the SELIC.
    MonthlyCorrection adc58(CorrectionCriterion::Adc58, kFiling, kUpdate,
                            Rates({{MonthlySeries::Ipca, QDate(2026, 10, 1)}}));
    EXPECT_EQ(Nine(adc58.factors(2022, 6).index), QStringLiteral("1.481993675"));
    EXPECT_THROW(adc58.taxableIndex(2022, 6), CalculationError);
}

// The whole run on one claimed salary month of 1,000.00 (06/2022), its interest and its income
// tax, under each criterion.
class CriteriaRunTest : public ChargesFixture {
protected:
    void SetUp() override {
        insertContract(QDate(2022, 1, 3), QDate(2022, 6, 30), kUpdate, Amount("1000"));
        ForEachRate([&](MonthlySeries series, const QDate& month, const QString& rate) {
            program.insertIndex(month, rate.toDouble(), static_cast<int>(series));
        });
        Row salary = newRow(QStringLiteral("TAB_SALARIO"));
        salary.setInteger(u"ANO", 2022);
        salary.setInteger(u"MES", 6);
        salary.setInteger(u"NUMERO_DIAS", 30);
        choose(salary, {u"IND_CALCULA", u"SOBRE_SALARIO_FIXO"});
        store(salary);
        Row interest = newRow(QStringLiteral("TAB_JUROS"));
        choose(interest, {u"IND_SALARIO"});
        interest.setText(u"METODO_JUROS", QStringLiteral("P"));
        interest.setDate(u"DATA_INICIO_JUROS", kFiling);
        interest.setDate(u"DATA_FIM_JUROS", kUpdate);
        store(interest);
        Row incomeTax = newRow(QStringLiteral("TAB_IR"));
        choose(incomeTax, {u"IND_SALARIO", u"IND_JUROS"});
        store(incomeTax);
        // 7.5 % above 1,000.00: the taxed base shows in the tax.
        insertIncomeTaxBands(2022, 6, 1000, {5000, 6000, 7000}, {7.5, 15, 22.5}, {75, 0, 0}, 27.5,
                             0);
        computeItems({u"CALCULA_SALARIO", u"CALCULA_JUROS", u"CALCULA_IR"});
    }

    // Runs the case under criterion ("TR", "LEI14905", ...; null for a case without one) and
    // returns the record with its totals.
    Row run(const QString& criterion) {
        Row record = caseRecord();
        if (criterion.isNull())
            record.setValue(record.table().indexOf(u"CRITERIO_ATUALIZACAO"), std::monostate{});
        else
            record.setText(u"CRITERIO_ATUALIZACAO", criterion);
        RowStore(database).update(record);
        modules.run.runCalculation(record, feedback);
        return record;
    }
};

TEST_F(CriteriaRunTest, Law14905CorrectsChargesInterestMonthByMonthAndDoesNotTaxIt) {
    const Row record = run(QStringLiteral("LEI14905"));
    // 1,000.00 × 1.331432472 and × 0.254018376 (the interest dialog's start date is the filing).
    EXPECT_EQ(record.money(u"VALOR_SALARIO"), Amount("1331.43"));
    EXPECT_EQ(record.money(u"VALOR_JUROS"), Amount("254.0184"));
    const Row interest = stored(QStringLiteral("TAB_JUROS"));
    EXPECT_EQ(interest.money(u"BASE_CALCULO"), Amount("1331.43"));
    EXPECT_EQ(std::llround(interest.decimal(u"ALIQUOTA") * 10000), 1908);
    // Taxed: 1,331.43 less the interest inside the SELIC, 1,000.00 × (1.331432472 −
    // 1.192921388) = 138.5111; the interest item is not taxed.
    const Row incomeTax = stored(QStringLiteral("TAB_IR"));
    EXPECT_EQ(incomeTax.money(u"TOTAL_CALCULO"), Amount("1192.9189"));
    EXPECT_EQ(incomeTax.money(u"IR_JUROS"), Amount("0"));
    EXPECT_EQ(incomeTax.money(u"IR"), Amount("14.47"));
    openStatement();
    EXPECT_EQ(Nine(*month(2022, 6).correctionFactor), QStringLiteral("1.331432472"));
    EXPECT_EQ(Nine(*month(2022, 6).interestFactor), QStringLiteral("0.254018376"));
}

TEST_F(CriteriaRunTest, AccumulatedIncomeLeavesTheSelicInterestOutOfTheEarningsAndTheCosts) {
    Row incomeTax = stored(QStringLiteral("TAB_IR"));
    incomeTax.setText(u"TIPO_TRIBUTACAO", QStringLiteral("R"));
    incomeTax.setMoney(u"DESPESAS_JUDICIAIS", Amount("100"));
    RowStore(database).update(incomeTax);
    insertIncomeTaxBands(2026, 11, 1000, {5000, 6000, 7000}, {7.5, 15, 22.5}, {75, 0, 0}, 27.5, 0);
    run(QStringLiteral("LEI14905"));
    incomeTax = stored(QStringLiteral("TAB_IR"));
    // 06/2022 is one month of an earlier year, taxed at 1,192.9189 as under the month's table.
    // The costs deduct in the earnings' share of what is received, the interest inside the
    // SELIC (138.5111) and the interest item (254.0184) included: 100.00 × 1,192.9189 ÷
    // 1,585.4484 = 75.2417. Base 1,117.6772 × 7.5 % − 75.00 = 8.83, which the reduction of
    // 2026 takes away (1,117.6772 of income is below 5,000.00).
    EXPECT_EQ(incomeTax.integer(u"NUMERO_MESES"), 1);
    EXPECT_EQ(incomeTax.money(u"TOTAL_CALCULO"), Amount("1192.9189"));
    EXPECT_EQ(incomeTax.money(u"DESPESAS_RRA"), Amount("75.2417"));
    EXPECT_EQ(incomeTax.money(u"BASE_CALCULO"), Amount("1117.6772"));
    EXPECT_EQ(incomeTax.money(u"REDUCAO_RRA"), Amount("8.83"));
    EXPECT_EQ(incomeTax.money(u"IR"), Money());
    EXPECT_EQ(incomeTax.money(u"TOTAL_ANO"), Money());
}

TEST_F(CriteriaRunTest, Adc58HasOnlyThePreJudicialInterestBesidesTheSelic) {
    const Row record = run(QStringLiteral("ADC58"));
    EXPECT_EQ(record.money(u"VALOR_SALARIO"), Amount("1481.99"));
    EXPECT_EQ(record.money(u"VALOR_JUROS"), Amount("7.2795"));
    // 1,481.99 − 1,000.00 × (1.481993675 − 1.192921388).
    EXPECT_EQ(stored(QStringLiteral("TAB_IR")).money(u"TOTAL_CALCULO"), Amount("1192.9177"));
}

TEST_F(CriteriaRunTest, ACaseWithoutACriterionKeepsTheDailyIndexAndTheLegalInterest) {
    program.insertIndex(QDate(2022, 6, 1), 100.0);
    for (const QString& criterion : {QString(), QStringLiteral("TR")}) {
        const Row record = run(criterion);
        // Index 100 on every day: factor 1. Interest 1 % a month over 1,447 days of 30-day
        // months, 48.23 %, taxed apart.
        EXPECT_EQ(record.money(u"VALOR_SALARIO"), Amount("1000")) << criterion.toStdString();
        EXPECT_EQ(record.money(u"VALOR_JUROS"), Amount("482.3"));
        EXPECT_EQ(stored(QStringLiteral("TAB_IR")).money(u"TOTAL_CALCULO"), Amount("1000"));
    }
}

TEST_F(CriteriaRunTest, AMissingRateStopsTheRunWithoutTotals) {
    database.execute(
        QStringLiteral("DELETE FROM DIARIO WHERE CodIndice = 12 AND Data = '2026-10-01'"));
    Row record = caseRecord();
    record.setText(u"CRITERIO_ATUALIZACAO", QStringLiteral("LEI14905"));
    RowStore(database).update(record);
    const QString message =
        CalculationMessage([&] { modules.run.runCalculation(record, feedback); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Falta a taxa IPCA de 10/2026")))
        << message.toStdString();
    EXPECT_TRUE(record.isNull(u"VALOR_SALARIO"));
}

TEST_F(CriteriaRunTest, ACriterionOfTodaysLawNeedsAFilingDate) {
    database.execute(QStringLiteral("UPDATE TAB_JUROS SET DATA_INICIO_JUROS = NULL"));
    Row record = caseRecord();
    record.setText(u"CRITERIO_ATUALIZACAO", QStringLiteral("ADC58"));
    RowStore(database).update(record);
    EXPECT_EQ(CalculationMessage([&] { modules.run.runCalculation(record, feedback); }),
              QStringLiteral("O critério ADC 58/59 (IPCA-E + SELIC) exige a data de ajuizamento "
                             "da ação: informe-a em Critérios de Atualização."));
    // The filing date of the case comes before the interest dialog's.
    record.setDate(u"DATA_AJUIZAMENTO", kFiling);
    RowStore(database).update(record);
    modules.run.runCalculation(record, feedback);
    EXPECT_EQ(record.money(u"VALOR_SALARIO"), Amount("1481.99"));
}

} // namespace
} // namespace quorra::test
