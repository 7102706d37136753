#include "core/store/CaseTables.h"

#include "base/Feedback.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "support/TestFolders.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <gtest/gtest.h>

namespace quorra {
namespace {

class RecordingStatus : public StatusSink {
public:
    void showStatus(const QString& text) override { texts << text; }
    QStringList texts;
};

QStringList ColumnsInDatabase(Database& database, const QString& table) {
    QStringList names;
    QSqlQuery query = database.execute(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (query.next())
        names << query.value(1).toString();
    return names;
}

TEST(CaseTables, TheCaseTableListHasTheFixedOrder) {
    QStringList names;
    for (const TableDef* table : CaseTableList())
        names << table->name;
    EXPECT_EQ(names.join(QLatin1Char(' ')),
              QStringLiteral(
                  "TAB_PROCESSO TAB_HORAS_EXTRAS TAB_AVISO_PREVIO TAB_FGTS TAB_INSALUBRIDADE "
                  "TAB_INSS TAB_IR TAB_JT_EXTRA TAB_JT_NOTURNO TAB_JUROS TAB_MULTAS "
                  "TAB_OUTROS_CREDITO TAB_OUTROS_DEBITO TAB_PERICULOSIDADE TAB_RSR TAB_SALARIO "
                  "TAB_VARIACAO_SALARIAL TAB_13_SALARIO TAB_FERIAS TAB_NOTURNO "
                  "TAB_DEMONSTRATIVO_MENSAL"));
}

TEST(CaseTables, ColumnNamesFitTwentyFiveCharactersAndMatchWithoutCase) {
    for (const TableDef* table : CaseTableList()) {
        for (const ColumnDef& column : table->columns)
            EXPECT_LE(column.name.size(), 25) << table->name.toStdString();
        EXPECT_EQ(table->columns.front().name, QStringLiteral("PROCESSO_ID"));
    }
    EXPECT_EQ(FindCaseTable(u"tab_salario"), &CaseTable(u"TAB_SALARIO"));
    EXPECT_EQ(CaseTable(u"Tab_Processo").indexOf(u"numero"), 1);
    EXPECT_EQ(FindCaseTable(u"DIARIO"), nullptr);
    const TableDef& fgts = CaseTable(u"TAB_FGTS");
    EXPECT_GE(fgts.indexOf(u"IND_APURA_VERBAS_RESCISOR"), 0);
    EXPECT_LT(fgts.indexOf(u"IND_APURA_VERBAS_RESCISORIAS"), 0);
    EXPECT_GE(CaseTable(u"TAB_OUTROS_DEBITO").indexOf(u"VALOR_DESCONTADO"), 0);
    EXPECT_LT(CaseTable(u"TAB_OUTROS_DEBITO").indexOf(u"VALOR_DEVIDO"), 0);
    EXPECT_EQ(CaseTable(u"TAB_MULTAS").columns.back().name,
              QStringLiteral("SOBRE_477_DIFERENCA_SALAR"));
    EXPECT_EQ(CaseTable(u"TAB_JT_NOTURNO").columns.size(), 14u);
    // The product's columns, the criterion and the rule of reflexes of the case, and the
    // statement's interest factor.
    EXPECT_EQ(CaseTable(u"TAB_PROCESSO").columns.size(), 56u);
    EXPECT_EQ(CaseTable(u"TAB_PROCESSO").columns.back().name, QStringLiteral("REGRA_REFLEXOS"));
    EXPECT_EQ(CaseTable(u"TAB_DEMONSTRATIVO_MENSAL").columns.size(), 39u);
}

TEST(CaseTables, CreationOnAnEmptyDatabaseWritesEveryStatusInOrder) {
    test::TestProgram program;
    RecordingStatus status;
    CreateCaseTables(program.database(), status);

    ASSERT_EQ(status.texts.size(), 23);
    EXPECT_EQ(status.texts.first(), QStringLiteral("Apagando Tabelas."));
    EXPECT_EQ(status.texts[1], QStringLiteral("Criando Tabelas - Adicional Noturno."));
    EXPECT_EQ(status.texts[2], QStringLiteral("Criando Tabelas - Aviso Prévio."));
    EXPECT_EQ(status.texts[17], QStringLiteral("Criando Tabelas - Processo."));
    EXPECT_EQ(status.texts[21], QStringLiteral("Criando Tabelas - 13º Salário."));
    EXPECT_EQ(status.texts.last(), QStringLiteral("Tabelas Criadas."));

    for (const TableDef* table : CaseTableList()) {
        QStringList expected;
        for (const ColumnDef& column : table->columns)
            expected << column.name;
        EXPECT_EQ(ColumnsInDatabase(program.database(), table->name), expected);
    }
}

TEST(CaseTables, RecreationEmptiesTheCaseTablesAndKeepsTheReferenceTables) {
    test::TestProgram program;
    program.insertIndex(QDate(2005, 3, 1), 1.5);
    StatusSink silent;
    CreateCaseTables(program.database(), silent);
    Row record(CaseTable(u"TAB_PROCESSO"));
    record.setInteger(u"PROCESSO_ID", 123);
    RowStore(program.database()).insert(record);

    CreateCaseTables(program.database(), silent);
    EXPECT_EQ(program.database().scalar(QStringLiteral("SELECT count(*) FROM TAB_PROCESSO")), 0);
    EXPECT_EQ(program.database().scalar(QStringLiteral("SELECT count(*) FROM DIARIO")), 1);
}

TEST(CaseTables, KeysRefuseDuplicatesAndKeylessTablesKeepInsertionOrder) {
    test::TestProgram program;
    StatusSink silent;
    CreateCaseTables(program.database(), silent);
    const RowStore store(program.database());

    Row month(CaseTable(u"TAB_SALARIO"));
    month.setInteger(u"PROCESSO_ID", 7);
    month.setInteger(u"ANO", 2005);
    month.setInteger(u"MES", 3);
    store.insert(month);
    EXPECT_THROW(store.insert(month), DuplicateKeyError);

    for (const int entry : {1800, 800, 2200}) {
        Row schedule(CaseTable(u"TAB_JT_EXTRA"));
        schedule.setInteger(u"PROCESSO_ID", 7);
        schedule.setInteger(u"ENTRADA", entry);
        store.insert(schedule);
        store.insert(schedule); // no key: the same row twice is allowed
    }
    const auto rows = store.caseRows(CaseTable(u"TAB_JT_EXTRA"), 7);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].integer(u"ENTRADA"), 1800);
    EXPECT_EQ(rows[2].integer(u"ENTRADA"), 800);
    EXPECT_EQ(rows[4].integer(u"ENTRADA"), 2200);
}

} // namespace
} // namespace quorra
