#include "base/Feedback.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/store/CaseTables.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

namespace quorra {
namespace {

int Index(const Row& row, const char* column) {
    return row.table().indexOf(QString::fromLatin1(column));
}

TEST(Row, TypedValuesSurviveTheDatabase) {
    test::TestProgram program;
    StatusSink silent;
    CreateCaseTables(program.database(), silent);

    Row record(CaseTable(u"TAB_PROCESSO"));
    record.setInteger(u"PROCESSO_ID", 123456789012345678LL);
    record.setInteger(u"NUMERO", 123);
    record.setText(u"RECLAMANTE_PRINCIPAL", QStringLiteral("José da Silva"));
    record.setText(u"RECLAMADO_PRINCIPAL", QString()); // empty is null
    record.setDate(u"DATA_INICIO_PACTO", QDate(2001, 5, 31));
    record.setTimestamp(u"DATA_CALCULO", QDateTime(QDate(2026, 12, 15), QTime(4, 27, 5)));
    record.setMoney(u"SALARIO_FIXO", Money::fromUnits(37215200));
    record.setMoney(u"LIQUIDO_RECLAMANTE", Money::fromUnits(-1));
    RowStore(program.database()).insert(record);

    const auto rows =
        RowStore(program.database()).caseRows(CaseTable(u"tab_processo"), 123456789012345678LL);
    ASSERT_EQ(rows.size(), 1u);
    const Row& back = rows.front();
    EXPECT_EQ(back.integer(u"numero"), 123);
    EXPECT_EQ(back.text(u"RECLAMANTE_PRINCIPAL"), QStringLiteral("José da Silva"));
    EXPECT_TRUE(back.isNull(u"RECLAMADO_PRINCIPAL"));
    EXPECT_TRUE(back.isNull(u"DATA_FIM_PACTO"));
    EXPECT_EQ(back.date(u"DATA_INICIO_PACTO"), QDate(2001, 5, 31));
    EXPECT_EQ(back.timestamp(u"DATA_CALCULO"), QDateTime(QDate(2026, 12, 15), QTime(4, 27, 5)));
    EXPECT_EQ(back.money(u"SALARIO_FIXO"), Money::fromUnits(37215200));
    EXPECT_EQ(back.money(u"LIQUIDO_RECLAMANTE"), Money::fromUnits(-1));

    Row update = back;
    update.setMoney(u"SALARIO_FIXO", Money::fromUnits(1));
    RowStore(program.database()).update(update);
    EXPECT_EQ(RowStore(program.database())
                  .caseRows(CaseTable(u"TAB_PROCESSO"), 123456789012345678LL)
                  .front()
                  .money(u"SALARIO_FIXO"),
              Money::fromUnits(1));
}

TEST(Row, FileTextsInBrazilianForm) {
    Row month(CaseTable(u"TAB_DEMONSTRATIVO_MENSAL"));
    month.setInteger(u"ANO", 2019);
    month.setMoney(u"SALARIO_FIXO", Money::fromUnits(38338600));
    month.setMoney(u"SALARIO_VARIAVEL", Money());
    month.setReal(u"INDICE_CM", 2.27763011);
    month.setScaled(u"NUMERO_MEDIO_HE_DIURNO", 4492);
    month.setScaled(u"ALIQUOTA_INSS_TERCEIROS", 58000);
    month.setText(u"IND_APENAS_REFLEXO_HE", QStringLiteral("N"));
    EXPECT_EQ(month.fileText(Index(month, "ANO")), QStringLiteral("2019"));
    EXPECT_EQ(month.fileText(Index(month, "SALARIO_FIXO")), QStringLiteral("3833,86"));
    EXPECT_EQ(month.fileText(Index(month, "SALARIO_VARIAVEL")), QStringLiteral("0"));
    EXPECT_EQ(month.fileText(Index(month, "INDICE_CM")), QStringLiteral("2,27763011"));
    EXPECT_EQ(month.fileText(Index(month, "NUMERO_MEDIO_HE_DIURNO")), QStringLiteral("44,92"));
    EXPECT_EQ(month.fileText(Index(month, "ALIQUOTA_INSS_TERCEIROS")), QStringLiteral("5,8"));
    EXPECT_EQ(month.fileText(Index(month, "IND_APENAS_REFLEXO_HE")), QStringLiteral("N"));
    EXPECT_TRUE(month.fileText(Index(month, "MES")).isEmpty());

    Row record(CaseTable(u"TAB_PROCESSO"));
    record.setDate(u"DATA_ATUALIZACAO", QDate(1999, 11, 17));
    record.setTimestamp(u"DATA_CALCULO", QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
    EXPECT_EQ(record.fileText(Index(record, "DATA_ATUALIZACAO")), QStringLiteral("17/11/1999"));
    EXPECT_EQ(record.fileText(Index(record, "DATA_CALCULO")), QStringLiteral("15/12/2026"));
}

TEST(Row, FileTextsAreCheckedAgainstTheColumn) {
    Row record(CaseTable(u"TAB_PROCESSO"));
    const struct {
        const char* column;
        const char16_t* text;
        bool accepted;
    } cases[] = {
        {"NUMERO", u"87783", true},
        {"NUMERO", u"1,5", false},
        {"NUMERO", u"abc", false},
        {"NUMERO", u"2147483648", false},
        {"ANO", u"32767", true},
        {"ANO", u"32768", false},
        {"PROCESSO_ID", u"999999999999999999", true},
        {"SALARIO_FIXO", u"3721,52", true},
        {"SALARIO_FIXO", u"3721.52", false},
        {"SALARIO_FIXO", u"", false},
        {"DATA_ATUALIZACAO", u"17/11/1999", true},
        {"DATA_ATUALIZACAO", u"1999-11-17", false},
        {"DATA_CALCULO", u"15/12/2026 04:27:05", true},
        {"CALCULA_SALARIO", u"S", true},
        {"CALCULA_SALARIO", u"SN", false},
        {"RECLAMANTE_PRINCIPAL", u"Ação", true},
        {"RECLAMANTE_PRINCIPAL", u"名前", false},
    };
    for (const auto& c : cases) {
        const auto error = record.setFromFileText(Index(record, c.column), c.text);
        EXPECT_EQ(!error.has_value(), c.accepted)
            << c.column << " " << QString::fromUtf16(c.text).toStdString();
    }
    Row rates(CaseTable(u"TAB_INSS"));
    EXPECT_FALSE(rates.setFromFileText(Index(rates, "PERCENTUAL_RAT"), u"999,9999"));
    EXPECT_TRUE(rates.setFromFileText(Index(rates, "PERCENTUAL_RAT"), u"1000"));
    EXPECT_FALSE(rates.setFromFileText(Index(rates, "PERCENTUAL_RAT"), u"2,5"));
    EXPECT_EQ(rates.scaled(u"PERCENTUAL_RAT"), 25000);
}

TEST(Row, FileTextRoundTripsEveryType) {
    Row month(CaseTable(u"TAB_DEMONSTRATIVO_MENSAL"));
    const struct {
        const char* column;
        const char16_t* text;
    } cases[] = {{"PROCESSO_ID", u"87783"},      {"MES", u"-3"},
                 {"SALARIO_FIXO", u"-0,0001"},   {"INDICE_CM", u"1,238423845"},
                 {"NUMERO_MEDIO_HN", u"85,07"},  {"ALIQUOTA_INSS", u"12"},
                 {"IND_APENAS_REFLEXO_AI", u"N"}};
    for (const auto& c : cases) {
        const int index = Index(month, c.column);
        ASSERT_FALSE(month.setFromFileText(index, c.text)) << c.column;
        EXPECT_EQ(month.fileText(index), QString::fromUtf16(c.text)) << c.column;
    }
}

} // namespace
} // namespace quorra
