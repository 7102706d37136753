/*
 * Builds the AnnualCase fixture in the test program's database: a case record, a salary history
 * row for each contract month, and a monthly index series. Helpers then insert rows, change a
 * month's variable salary, and read the case's rows and statement months. Every row is keyed by
 * kCaseId.
 */
#include "AnnualCase.h"

#include "engine/crComuns.h"
#include "store/CaseTables.h"
#include "store/RowStore.h"

namespace quorra::test {

// m_modules is built from m_program's database, so m_program must stay declared before it.
AnnualCase::AnnualCase(const QDate& start, const QDate& end, const QDate& update,
                       double updateIndex, Money salary)
    : m_modules(m_program.database(), m_prompts)
    , m_record(CaseTable(u"TAB_PROCESSO")) {
    StatusSink silent;
    CreateCaseTables(database(), silent);
    m_record.setInteger(u"PROCESSO_ID", kCaseId);
    m_record.setDate(u"DATA_INICIO_PACTO", start);
    m_record.setDate(u"DATA_FIM_PACTO", end);
    m_record.setDate(u"DATA_ATUALIZACAO", update);
    m_record.setMoney(u"SALARIO_FIXO", salary);
    m_record.setText(u"UNIDADE_SALARIO_FIXO", QStringLiteral("V"));
    insert(m_record);

    // Months run from the first of the start month up to end inclusive. For example, 2004-01-15 to
    // 2004-12-10 gives 12 rows.
    for (QDate month(start.year(), start.month(), 1); month <= end; month = month.addMonths(1)) {
        Row history(CaseTable(u"TAB_VARIACAO_SALARIAL"));
        history.setInteger(u"PROCESSO_ID", kCaseId);
        history.setInteger(u"ANO", month.year());
        history.setInteger(u"MES", month.month());
        history.setMoney(u"SALARIO_FIXO", salary);
        history.setText(u"UNIDADE_SALARIO_FIXO", QStringLiteral("V"));
        history.setMoney(u"SALARIO_VARIAVEL", Money());
        history.setMoney(u"PARADIGMA", Money());
        history.setText(u"UNIDADE_PARADIGMA", QStringLiteral("V"));
        insert(history);
    }
    for (QDate month(start.year(), start.month(), 1); month <= update; month = month.addMonths(1))
        m_program.insertIndex(month, 100.0);
    // The update date itself then gets updateIndex, which sets the correction factor.
    m_program.insertIndex(update, updateIndex);

    m_modules.dmComuns.SetContractStart(start);
    m_modules.dmComuns.SetContractEnd(end);
}

void AnnualCase::setVariableSalary(int year, int month, Money amount) {
    // Money is bound as its integer units, with the key columns matching the history rows built
    // above.
    database().execute(QStringLiteral("UPDATE TAB_VARIACAO_SALARIAL SET SALARIO_VARIAVEL = ? "
                                      "WHERE PROCESSO_ID = ? AND ANO = ? AND MES = ?"),
                       {QVariant::fromValue(amount.units()), kCaseId, year, month});
}

void AnnualCase::insert(const Row& row) {
    RowStore(database()).insert(row);
}

std::vector<Row> AnnualCase::rows(const char16_t* table) {
    return RowStore(database()).caseRows(CaseTable(table), kCaseId);
}

StatementMonth AnnualCase::statementMonth(int year, int month) {
    const std::vector<Row> found =
        RowStore(database())
            .select(CaseTable(u"TAB_DEMONSTRATIVO_MENSAL"),
                    QStringLiteral("PROCESSO_ID = ? AND ANO = ? AND MES = ?"),
                    {kCaseId, year, month});
    // Only the first matching row is used.
    return found.empty() ? StatementMonth() : StatementMonthFromRow(found.front());
}

int AnnualCase::statementMonthCount() {
    return static_cast<int>(rows(u"TAB_DEMONSTRATIVO_MENSAL").size());
}

} // namespace quorra::test
