/*
 * Tests ItemDefaults, which builds the starting row of each calculation item from the case record.
 * The case contract runs from 15/03/2004 to 02/11/2008, and its update date is 31/05/2009. SetUp
 * creates the case tables in a TestProgram database and stores that record. The tests compare the
 * non-null columns of each row built by newItemRow, checking flags, a period taken from the
 * contract months, and dates. They also count stored rows to show what openForCase,
 * prepareForCase, openOvertime and openNightPremium write. A separate test traces
 * ProportionalNoticeDays through dated cases.
 */
#include "core/entry/ItemDefaults.h"

#include "base/Feedback.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/entry/NoticeDays.h"
#include "core/store/CaseTables.h"
#include "support/QtPrinters.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

namespace quorra::test {
namespace {

using enum CalculationItem;
// The same id is stored in TAB_PROCESSO and expected back as PROCESSO_ID=42.
constexpr qint64 kCase = 42;

// "COLUMN=text" of every column that is not null.
QStringList Filled(const Row& row) {
    QStringList filled;
    // Columns are walked in table order, so each expected list below follows the schema's column
    // order.
    for (int i = 0; i < static_cast<int>(row.table().columns.size()); ++i) {
        const QString text = row.fileText(i);
        // An empty fileText is taken as null, so a column holding empty text is also left out.
        if (!text.isEmpty())
            filled << row.table().columns[static_cast<size_t>(i)].name + QLatin1Char('=') + text;
    }
    return filled;
}

class ItemDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The feedback object is only passed to CreateCaseTables. Nothing reads it afterwards.
        Feedback silent;
        CreateCaseTables(program.database(), silent);
        Row record(CaseTable(u"TAB_PROCESSO"));
        record.setInteger(u"PROCESSO_ID", kCase);
        record.setDate(u"DATA_INICIO_PACTO", QDate(2004, 3, 15));
        record.setDate(u"DATA_FIM_PACTO", QDate(2008, 11, 2));
        record.setDate(u"DATA_ATUALIZACAO", QDate(2009, 5, 31));
        // Every default below is derived from this record's contract and update dates.
        RowStore(program.database()).insert(record);
    }

    size_t rows(const char* table) {
        // Counts the rows of a table stored for this case.
        return RowStore(program.database())
            .caseRows(CaseTable(QString::fromLatin1(table)), kCase)
            .size();
    }

    TestProgram program;
    // This member is declared after program, so the database exists when defaults is built.
    ItemDefaults defaults{program.database()};
};

// One full year means the end date reaches the day before the anniversary: 01/03/2020 to
// 28/02/2021 is one year, giving 30+3=33, while a day less stays 30. Five years give 45. Thirty
// years would give 120, which is capped at 90. A contract that ended on 12/10/2011 gets 30 for any
// length. One that ended on 13/10/2011 gets 30+3×11=63. A null start, or a start after the end,
// gives 30.
TEST(NoticeDays, ThirtyPlusThreeForEachFullYearFrom13October2011UpToNinety) {
    const struct {
        QDate start;
        QDate end;
        int days;
    } cases[] = {
        {QDate(2020, 3, 1), QDate(2021, 1, 31), 30},    // 11 months
        {QDate(2020, 3, 1), QDate(2021, 2, 27), 30},    // a day short of a year
        {QDate(2020, 3, 1), QDate(2021, 2, 28), 33},    // 1 year
        {QDate(2015, 6, 10), QDate(2020, 6, 9), 45},    // 5 years
        {QDate(1990, 1, 2), QDate(2020, 1, 1), 90},     // 30 years: 120, capped
        {QDate(2000, 1, 1), QDate(2019, 12, 31), 90},   // 20 years
        {QDate(2000, 1, 2), QDate(2019, 12, 31), 87},   // a day short of 20: 19
        {QDate(2000, 10, 13), QDate(2011, 10, 12), 30}, // ended before the law
        {QDate(2000, 10, 13), QDate(2011, 10, 13), 63}, // 11 years, ended on its first day
        {QDate(), QDate(2020, 1, 1), 30},
        {QDate(2021, 1, 1), QDate(2020, 1, 1), 30},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProportionalNoticeDays(c.start, c.end), c.days)
            << c.start.toString(Qt::ISODate).toStdString() << " to "
            << c.end.toString(Qt::ISODate).toStdString();
}

TEST_F(ItemDefaultsTest, SingleRowDialogsStartFromTheirDefaults) {
    // Builds "NAME=prefix" for each name, so each run of S or N flags below stays short.
    const auto flags = [](const char* prefix, std::initializer_list<const char*> names) {
        QStringList texts;
        for (const char* name : names)
            texts << QString::fromLatin1(name) + QLatin1Char('=') + QString::fromLatin1(prefix);
        return texts;
    };
    // QUANTIDADE_DIAS=30 matches what the notice-days rule gives for this contract, which ended in
    // 2008, before 13/10/2011.
    EXPECT_EQ(
        Filled(defaults.newItemRow(Notice, kCase)),
        QStringList{QStringLiteral("PROCESSO_ID=42")} +
            flags("S", {"IND_REFLEXO_13_SALARIO", "IND_REFLEXO_FERIAS", "SOBRE_SALARIO_FIXO"}) +
            flags("N", {"SOBRE_SALARIO_VARIAVEL", "SOBRE_HORA_EXTRA", "SOBRE_NOTURNO",
                        "SOBRE_INSALUBRIDADE", "SOBRE_PERICULOSIDADE", "SOBRE_RSR",
                        "SOBRE_DIFERENCA_SALARIAL"}) +
            QStringList{QStringLiteral("QUANTIDADE_DIAS=30")});
    // The period runs from the contract's months 3/2004 to 11/2008. The days of 15/03 and 02/11
    // are dropped.
    EXPECT_EQ(
        Filled(defaults.newItemRow(Fgts, kCase)),
        QStringList({QStringLiteral("PROCESSO_ID=42"), QStringLiteral("ANO_INICIAL=2004"),
                     QStringLiteral("MES_INICIAL=3"), QStringLiteral("ANO_FINAL=2008"),
                     QStringLiteral("MES_FINAL=11")}) +
            flags("S", {"IND_AVISO_PREVIO", "IND_SALARIO", "IND_13_SALARIO", "IND_HORA_EXTRA",
                        "IND_NOTURNO", "IND_INSALUBRIDADE", "IND_PERICULOSIDADE", "IND_RSR"}) +
            QStringList({QStringLiteral("IND_APURA_PERIODO=N"),
                         QStringLiteral("IND_APURA_VERBAS_RESCISOR=S"),
                         QStringLiteral("TIPO_PERCENTUAL=2"), QStringLiteral("TIPO_MULTA=0")}));
    EXPECT_EQ(Filled(defaults.newItemRow(Inss, kCase)),
              QStringList(
                  {QStringLiteral("PROCESSO_ID=42"), QStringLiteral("IND_CALCULA_RECLAMANTE=S")}) +
                  flags("N", {"IND_DESCONTAR_RECLAMADO", "IND_CALCULA_RECLAMADO"}) +
                  flags("S", {"IND_SALARIO", "IND_13_SALARIO", "IND_HORA_EXTRA", "IND_NOTURNO",
                              "IND_INSALUBRIDADE", "IND_PERICULOSIDADE", "IND_RSR"}) +
                  QStringList{QStringLiteral("TIPO_RECOLHIMENTO_RECLAMA=1")});
    EXPECT_EQ(Filled(defaults.newItemRow(IncomeTax, kCase)),
              QStringList{QStringLiteral("PROCESSO_ID=42")} +
                  flags("S", {"IND_AVISO_PREVIO", "IND_SALARIO", "IND_13_SALARIO", "IND_FERIAS",
                              "IND_JUROS", "IND_HORA_EXTRA", "IND_NOTURNO", "IND_INSALUBRIDADE",
                              "IND_PERICULOSIDADE", "IND_RSR"}));
    // The interest end date is the case's update date, 31/05/2009, in the dd/MM/yyyy text of
    // fileText.
    EXPECT_EQ(
        Filled(defaults.newItemRow(Interest, kCase)),
        QStringList({QStringLiteral("PROCESSO_ID=42"), QStringLiteral("DATA_FIM_JUROS=31/05/2009"),
                     QStringLiteral("METODO_JUROS=P")}) +
            flags("S", {"IND_AVISO_PREVIO", "IND_SALARIO", "IND_13_SALARIO", "IND_FERIAS"}) +
            flags("N", {"IND_FGTS"}) +
            flags("S", {"IND_HORA_EXTRA", "IND_NOTURNO", "IND_INSALUBRIDADE", "IND_PERICULOSIDADE",
                        "IND_RSR", "IND_MULTAS"}));
    const QStringList fines = Filled(defaults.newItemRow(Fines, kCase));
    EXPECT_TRUE(fines.contains(QStringLiteral("IND_CALCULA_467=N")));
    EXPECT_TRUE(fines.contains(QStringLiteral("IND_CALCULA_477=N")));
    // Rather than the whole list, the fines row is checked by count: 17 SOBRE_ columns and 17 S
    // values, plus the two named N flags.
    EXPECT_EQ(fines.filter(QStringLiteral("SOBRE_")).size(), 17);
    EXPECT_EQ(fines.filter(QStringLiteral("=S")).size(), 17);
    EXPECT_EQ(Filled(defaults.newItemRow(WeeklyRest, kCase)),
              QStringList{QStringLiteral("PROCESSO_ID=42")} +
                  flags("N", {"SOBRE_SALARIO_FIXO", "SOBRE_SALARIO_VARIAVEL"}) +
                  flags("S", {"SOBRE_HORA_EXTRA", "SOBRE_NOTURNO", "SOBRE_INSALUBRIDADE",
                              "SOBRE_PERICULOSIDADE"}) +
                  flags("N", {"IND_APENAS_REFLEXO", "SOBRE_DIFERENCA_SALARIAL"}));
    // Unhealthy and Hazard share the contract period but differ in their last columns: GRAU and
    // BASE_CALCULO for one, PERCENTUAL=30 for the other.
    EXPECT_EQ(
        Filled(defaults.newItemRow(Unhealthy, kCase)),
        (QStringList{QStringLiteral("PROCESSO_ID=42"), QStringLiteral("ANO_INICIAL=2004"),
                     QStringLiteral("MES_INICIAL=3"), QStringLiteral("ANO_FINAL=2008"),
                     QStringLiteral("MES_FINAL=11"), QStringLiteral("GRAU=1"),
                     QStringLiteral("IND_APENAS_REFLEXO=N"), QStringLiteral("BASE_CALCULO=M")}));
    EXPECT_EQ(Filled(defaults.newItemRow(Hazard, kCase)),
              (QStringList{QStringLiteral("PROCESSO_ID=42"), QStringLiteral("ANO_INICIAL=2004"),
                           QStringLiteral("MES_INICIAL=3"), QStringLiteral("ANO_FINAL=2008"),
                           QStringLiteral("MES_FINAL=11"), QStringLiteral("PERCENTUAL=30"),
                           QStringLiteral("IND_APENAS_REFLEXO=N")}));
}

// A case of today's law (with a correction criterion: every case made since) taxes accumulated
// income; a case without one (a file written before) keeps the month's table, as above.
TEST_F(ItemDefaultsTest, AnIncomeTaxRowOfACaseOfTodaysLawTaxesAccumulatedIncome) {
    // Setting a correction criterion on the case record changes only the tail of the income-tax
    // row. The last three filled columns are checked.
    program.database().execute(
        QStringLiteral("UPDATE TAB_PROCESSO SET CRITERIO_ATUALIZACAO = 'LEI14905'"));
    const QStringList filled = Filled(defaults.newItemRow(IncomeTax, kCase));
    EXPECT_EQ(filled.mid(filled.size() - 3), QStringList({QStringLiteral("TIPO_TRIBUTACAO=R"),
                                                          QStringLiteral("NUMERO_DEPENDENTES=0"),
                                                          QStringLiteral("DESPESAS_JUDICIAIS=0")}));
}

// A case of the courts' rule fines only the claimed deposits; a case of the earlier rule gets the
// row it always got (above).
TEST_F(ItemDefaultsTest, AnFgtsRowOfACaseOfTheCourtsRuleFinesTheClaimedDeposits) {
    // With REGRA_REFLEXOS set to J, the FGTS row gains IND_MULTA_SOBRE_APURADO=S as its last
    // filled column.
    program.database().execute(QStringLiteral("UPDATE TAB_PROCESSO SET REGRA_REFLEXOS = 'J'"));
    EXPECT_EQ(Filled(defaults.newItemRow(Fgts, kCase)).last(),
              QStringLiteral("IND_MULTA_SOBRE_APURADO=S"));
}

TEST_F(ItemDefaultsTest, InterestEndsEmptyWhenTheContractStartsAfterTheUpdateDate) {
    // The contract now starts on 01/06/2009, one day after the update date, so no interest end
    // date is filled.
    program.database().execute(
        QStringLiteral("UPDATE TAB_PROCESSO SET DATA_INICIO_PACTO = '2009-06-01'"));
    EXPECT_TRUE(defaults.newItemRow(Interest, kCase).isNull(u"DATA_FIM_JUROS"));
}

TEST_F(ItemDefaultsTest, OpenForCaseStoresTheDefaultRowOnce) {
    // The first call stores the default row. The second finds it, so the table holds 1 row.
    defaults.openForCase(Fgts, kCase);
    Row changed = defaults.openForCase(Fgts, kCase);
    EXPECT_EQ(rows("TAB_FGTS"), 1u);
    changed.setInteger(u"TIPO_MULTA", 2);
    RowStore(program.database()).update(changed);
    // After the stored row is changed, a later open returns that row and does not store the
    // default again.
    EXPECT_EQ(defaults.openForCase(Fgts, kCase).integer(u"TIPO_MULTA"), 2)
        << "an existing row stays";
}

TEST_F(ItemDefaultsTest, GridsOfferAFirstRowAndStoreTheScheduleOptions) {
    // The overtime row comes back with SEQUENCIAL=1 and the contract period, but it is not stored.
    const auto overtime = defaults.openOvertime(kCase);
    ASSERT_TRUE(overtime);
    EXPECT_EQ(
        Filled(*overtime),
        (QStringList{
            QStringLiteral("PROCESSO_ID=42"), QStringLiteral("SEQUENCIAL=1"),
            QStringLiteral("ANO_INICIAL=2004"), QStringLiteral("MES_INICIAL=3"),
            QStringLiteral("ANO_FINAL=2008"), QStringLiteral("MES_FINAL=11"),
            QStringLiteral("IND_APENAS_ADICIONAL=N"), QStringLiteral("IND_SALARIO_FIXO=S"),
            QStringLiteral("IND_SALARIO_VARIAVEL=N"), QStringLiteral("IND_APENAS_REFLEXO=N"),
            QStringLiteral("IND_DIFERENCA_SALARIAL=N"), QStringLiteral("IND_DIVISOR_HORA=220"),
            QStringLiteral("PERCENTUAL=50"), QStringLiteral("ACRESCIMO_NOTURNO=20"),
            QStringLiteral("NUMERO_MEDIO_DIURNO=0"), QStringLiteral("NUMERO_MEDIO_NOTURNO=0")}));
    EXPECT_EQ(rows("TAB_HORAS_EXTRAS"), 0u) << "the first row stays unstored";
    // Opening overtime also stores one schedule-options row in TAB_JT_EXTRA, with the night hours
    // written as 2200 and 500.
    const auto schedules = RowStore(program.database()).caseRows(CaseTable(u"TAB_JT_EXTRA"), kCase);
    ASSERT_EQ(schedules.size(), 1u);
    EXPECT_EQ(
        Filled(schedules[0]),
        (QStringList{QStringLiteral("PROCESSO_ID=42"), QStringLiteral("IND_REDUCAO_HORA=S"),
                     QStringLiteral("TIPO_APURACAO=D"), QStringLiteral("ENTRADA_NOTURNO=2200"),
                     QStringLiteral("SAIDA_NOTURNO=500"), QStringLiteral("JORNADA_EXTRA=8")}));
    // Every opening on a case without rows stores one more options row.
    defaults.prepareForCase(Overtime, kCase);
    EXPECT_EQ(rows("TAB_JT_EXTRA"), 2u);
    RowStore(program.database()).insert(*overtime);
    // Once an overtime row is stored, openOvertime returns nothing and adds no options row.
    EXPECT_FALSE(defaults.openOvertime(kCase));
    EXPECT_EQ(rows("TAB_JT_EXTRA"), 2u);

    const auto night = defaults.openNightPremium(kCase);
    ASSERT_TRUE(night);
    // The first six filled columns of the night-premium row are skipped here, and only the rest
    // are compared.
    EXPECT_EQ(
        Filled(*night).mid(6),
        (QStringList{QStringLiteral("IND_SALARIO_FIXO=S"), QStringLiteral("IND_SALARIO_VARIAVEL=N"),
                     QStringLiteral("IND_APENAS_REFLEXO=N"),
                     QStringLiteral("IND_DIFERENCA_SALARIAL=N"),
                     QStringLiteral("IND_DIVISOR_HORA=220"), QStringLiteral("ACRESCIMO_NOTURNO=20"),
                     QStringLiteral("NUMERO_MEDIO=0")}));
    // Opening night premium stores its own options row in TAB_JT_NOTURNO.
    EXPECT_EQ(
        Filled(RowStore(program.database()).caseRows(CaseTable(u"TAB_JT_NOTURNO"), kCase).at(0)),
        (QStringList{QStringLiteral("PROCESSO_ID=42"), QStringLiteral("IND_REDUCAO_HORA=S"),
                     QStringLiteral("ENTRADA_NOTURNO=2200"), QStringLiteral("SAIDA_NOTURNO=500")}));
}

TEST_F(ItemDefaultsTest, PrepareForCaseStoresWhatOpeningTheDialogStores) {
    // Each single-row item gets exactly one stored row from prepareForCase.
    for (CalculationItem item : {Notice, Fgts, Inss, IncomeTax, Unhealthy, Hazard, WeeklyRest})
        defaults.prepareForCase(item, kCase);
    for (const char* table : {"TAB_AVISO_PREVIO", "TAB_FGTS", "TAB_INSS", "TAB_IR",
                              "TAB_INSALUBRIDADE", "TAB_PERICULOSIDADE", "TAB_RSR"})
        EXPECT_EQ(rows(table), 1u) << table;
    // Night premium stores only its options row, leaving TAB_NOTURNO empty.
    defaults.prepareForCase(NightPremium, kCase);
    EXPECT_EQ(rows("TAB_NOTURNO"), 0u);
    EXPECT_EQ(rows("TAB_JT_NOTURNO"), 1u);
    // Interest and Salary have no preparation step.
    EXPECT_FALSE(ItemDefaults::hasPrepareForCase(Interest));
    EXPECT_FALSE(ItemDefaults::hasPrepareForCase(Salary));
}

} // namespace
} // namespace quorra::test
