/*
 * Checks CompareCases on two in-memory calculated cases that are built the same way, after one
 * value of B is changed. The comparison must find no difference in the typed data. It must name
 * the table value that differs, for month 06/2020 alone, or show the totals down to the last unit.
 * TwoMonths builds both sides, and June reaches B's statement for the second month. Each
 * ReasonCase pairs one change with the reason expected for that month.
 */
#include "core/comparison/CaseComparison.h"

#include "core/comparison/CalculatedCase.h"
#include "core/database/Schema.h"
#include "support/QtPrinters.h"

#include <functional>
#include <gtest/gtest.h>

// The reasons that only the calculated months can tell: the same typed data, another value of
// the program's tables (an index, a band of the INSS, the minimum wage).
namespace quorra {
namespace {

using namespace Qt::StringLiterals;

Row NewRow(const char* table) {
    Row row(CaseTable(QString::fromLatin1(table)));
    // Every row carries PROCESSO_ID 7, the same in A and B, so it causes no difference.
    row.setInteger(u"PROCESSO_ID", 7);
    return row;
}

// A case of two months, 05/2020 and 06/2020, with a fixed salary and an unhealthy-work premium
// on the minimum wage.
CalculatedCase TwoMonths(const QString& name) {
    CalculatedCase calculated{name, {}};
    Row record = NewRow("TAB_PROCESSO");
    record.setTimestamp(u"DATA_CALCULO", QDateTime(QDate(2026, 12, 1), QTime(10, 0)));
    record.setDate(u"DATA_ATUALIZACAO", QDate(2023, 12, 19));
    record.setText(u"CALCULA_INSALUBRIDADE", u"S"_s);
    // Money units are ten-thousandths: 4000000 is 400,0000 and 5000000 is 500,0000, as the totals
    // test shows.
    record.setMoney(u"VALOR_INSALUBRIDADE", Money::fromUnits(4000000));
    record.setMoney(u"VALOR_INSS_TOTAL", Money::fromUnits(1000000));
    record.setMoney(u"TOTAL_CALCULO", Money::fromUnits(5000000));
    calculated.tables[u"TAB_PROCESSO"_s] = {record};
    Row premium = NewRow("TAB_INSALUBRIDADE");
    premium.setInteger(u"ANO_INICIAL", 2020);
    premium.setInteger(u"MES_INICIAL", 5);
    premium.setInteger(u"ANO_FINAL", 2020);
    premium.setInteger(u"MES_FINAL", 6);
    premium.setInteger(u"GRAU", 2);
    premium.setText(u"BASE_CALCULO", u"M"_s);
    calculated.tables[u"TAB_INSALUBRIDADE"_s] = {premium};
    // Months 5 and 6 are pushed in that order, so index 1 of each monthly table is June.
    for (const int month : {5, 6}) {
        Row history = NewRow("TAB_VARIACAO_SALARIAL");
        history.setInteger(u"ANO", 2020);
        history.setInteger(u"MES", month);
        history.setMoney(u"SALARIO_FIXO", Money::fromUnits(25000000));
        history.setText(u"UNIDADE_SALARIO_FIXO", u"V"_s);
        calculated.tables[u"TAB_VARIACAO_SALARIAL"_s].push_back(history);
        Row statement = NewRow("TAB_DEMONSTRATIVO_MENSAL");
        statement.setInteger(u"ANO", 2020);
        statement.setInteger(u"MES", month);
        statement.setMoney(u"SALARIO_FIXO", Money::fromUnits(25000000));
        statement.setReal(u"INDICE_CM", 1.25);
        // 2090000 units is the premium of 209,0000 that the minimum-wage reason quotes.
        statement.setMoney(u"INSALUBRIDADE", Money::fromUnits(2090000));
        statement.setDecimal(u"ALIQUOTA_INSS", 7.5L);
        calculated.tables[u"TAB_DEMONSTRATIVO_MENSAL"_s].push_back(statement);
    }
    return calculated;
}

Row& June(CalculatedCase& calculated) {
    // Returns a reference, so a change made through it lands in B itself.
    return calculated.tables[u"TAB_DEMONSTRATIVO_MENSAL"_s][1];
}

struct ReasonCase {
    const char* what;
    std::function<void(CalculatedCase&)> change;
    const char* reason; // of the month 06/2020
};

TEST(CaseComparison, AValueOfTheTablesIsNamedWithItsMonthAndValues) {
    const ReasonCase cases[] = {
        {"another index", [](CalculatedCase& b) { June(b).setReal(u"INDICE_CM", 1.5); },
         "Índice de correção de 06/2020: 1,250000000 em A e 1,500000000 em B (valor da tabela "
         "de índices)"},
        {"another band of the INSS",
         [](CalculatedCase& b) { June(b).setDecimal(u"ALIQUOTA_INSS", 9L); },
         "Faixa do INSS de 06/2020: alíquota 7,5000 % em A e 9,0000 % em B"},
        {"another minimum wage",
         [](CalculatedCase& b) { June(b).setMoney(u"INSALUBRIDADE", Money::fromUnits(2200000)); },
         "Salário mínimo de 06/2020 (base da insalubridade): adicional 209,0000 em A e 220,0000 "
         "em B"},
        {"another salary month, not a band",
         [](CalculatedCase& b) {
             // The salary changes both in the typed history and in the statement, and the INSS
             // rate changes with it; the expected reason still names only the salary variation,
             // not the band.
             b.tables[u"TAB_VARIACAO_SALARIAL"_s][1].setMoney(u"SALARIO_FIXO",
                                                              Money::fromUnits(26000000));
             June(b).setMoney(u"SALARIO_FIXO", Money::fromUnits(26000000));
             June(b).setDecimal(u"ALIQUOTA_INSS", 9L);
         },
         "Variação salarial de 06/2020: salário fixo 2.500,0000 em A e 2.600,0000 em B"},
    };
    for (const ReasonCase& reasonCase : cases) {
        // A and B are rebuilt for every case so that one change does not carry over to the next.
        const CalculatedCase a = TwoMonths(u"a.QRA.XML"_s);
        CalculatedCase b = TwoMonths(u"b.QRA.XML"_s);
        reasonCase.change(b);
        const CaseComparison comparison = CompareCases(a, b);
        EXPECT_TRUE(comparison.data.empty()) << reasonCase.what;
        // Only June was changed, so exactly one month differs, month 6.
        ASSERT_EQ(comparison.months.size(), 1u) << reasonCase.what;
        EXPECT_EQ(comparison.months[0].month, 6);
        EXPECT_EQ(comparison.months[0].reasons, QStringList{QString::fromUtf8(reasonCase.reason)})
            << reasonCase.what;
    }
}

TEST(CaseComparison, TotalsAreExactAndTheDifferenceIsSecondLessFirst) {
    const CalculatedCase a = TwoMonths(u"a.QRA.XML"_s);
    CalculatedCase b = TwoMonths(u"b.QRA.XML"_s);
    // 4999999 units is 499,9999, one unit below A's 500,0000, so B less A gives -0,0001.
    b.tables[u"TAB_PROCESSO"_s][0].setMoney(u"TOTAL_CALCULO", Money::fromUnits(4999999));
    const CaseComparison comparison = CompareCases(a, b);
    // Index 16 is expected to hold the total, which the caption confirms.
    const ItemComparison& total = comparison.items[16];
    EXPECT_EQ(total.caption, u"Total"_s);
    EXPECT_EQ(ExactMoneyText(total.first), u"500,0000"_s);
    EXPECT_EQ(ExactMoneyText(total.difference()), u"-0,0001"_s);
    // Only the record's total differs and no monthly statement does, so months stays empty.
    EXPECT_TRUE(comparison.months.empty());
    EXPECT_FALSE(comparison.identical());
    EXPECT_EQ(ExactMoneyText(Money::fromUnits(-12345678901234)), u"-1.234.567.890,1234"_s);
}

} // namespace
} // namespace quorra
