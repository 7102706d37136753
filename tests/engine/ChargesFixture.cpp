/*
 * Builds the ChargesCase fixture: one case record plus a fixed-salary history row for each
 * contract month. Helpers then read and change stored rows, add total rows, fill the INSS and
 * income-tax band tables, and open or close the statement session. newRow stamps kCaseId on each
 * row, so stored() and caseRecord() find rows by that id. At most one StatementSession is held,
 * and openStatement closes any earlier one first.
 */
#include "ChargesFixture.h"

#include "store/CaseTables.h"
#include "store/RowStore.h"

namespace quorra::test {

ChargesCase::ChargesCase(const QDate& contractStart, const QDate& contractEnd,
                         const QDate& updateDate, Money fixedSalary)
    : m_modules(m_program.database(), m_prompts) {
    StatusSink quiet;
    CreateCaseTables(database(), quiet);
    Row record = newRow(u"TAB_PROCESSO");
    record.setDate(u"DATA_INICIO_PACTO", contractStart);
    record.setDate(u"DATA_FIM_PACTO", contractEnd);
    record.setDate(u"DATA_ATUALIZACAO", updateDate);
    record.setMoney(u"SALARIO_FIXO", fixedSalary);
    record.setText(u"UNIDADE_SALARIO_FIXO", QStringLiteral("V"));
    insert(record);
    // Comparing month starts with the first of the end month takes in the end month whatever its
    // day. For example, 2004-01-10 to 2004-03-05 gives January, February and March.
    const QDate last(contractEnd.year(), contractEnd.month(), 1);
    for (QDate month(contractStart.year(), contractStart.month(), 1); month <= last;
         month = month.addMonths(1)) {
        Row pay = newRow(u"TAB_VARIACAO_SALARIAL");
        pay.setInteger(u"ANO", month.year());
        pay.setInteger(u"MES", month.month());
        pay.setMoney(u"SALARIO_FIXO", fixedSalary);
        pay.setText(u"UNIDADE_SALARIO_FIXO", QStringLiteral("V"));
        insert(pay);
    }
    comuns().SetContractStart(contractStart);
    comuns().SetContractEnd(contractEnd);
}

// Reads the stored record again, so setCaseText changes a fresh copy and writes it back with
// update.
Row ChargesCase::caseRecord() {
    return stored(u"TAB_PROCESSO");
}

void ChargesCase::setCaseText(QStringView column, const QString& value) {
    Row record = caseRecord();
    record.setText(column, value);
    RowStore(database()).update(record);
}

Row ChargesCase::newRow(QStringView table) {
    Row row(CaseTable(table));
    row.setInteger(u"PROCESSO_ID", kCaseId);
    return row;
}

void ChargesCase::insert(const Row& row) {
    RowStore(database()).insert(row);
}

Row ChargesCase::stored(QStringView table) {
    // at(0) throws std::out_of_range when the case has no row in that table.
    return RowStore(database()).caseRows(CaseTable(table), kCaseId).at(0);
}

void ChargesCase::insertTotal(QStringView table, QStringView column, Money value) {
    Row row = newRow(table);
    // ANO and MES are set only where the table has those columns, so one helper fills both monthly
    // and whole-case total tables, always with month 2004/1.
    for (const auto& [key, number] : {std::pair{u"ANO", 2004}, std::pair{u"MES", 1}}) {
        if (row.table().indexOf(key) >= 0)
            row.setInteger(key, number);
    }
    row.setMoney(column, value);
    insert(row);
}

void ChargesCase::insertInssBands(int year, int month, const std::array<double, 5>& limits,
                                  const std::array<double, 5>& rates) {
    // LimiteMinimo is fixed at 0, and each of the five bands gets its limit and rate as a pair.
    database().execute(
        QStringLiteral("INSERT INTO FAIXASINSS (Ano, Mes, LimiteMinimo, Limite1, Percentual1, "
                       "Limite2, Percentual2, Limite3, Percentual3, Limite4, Percentual4, "
                       "Limite5, Percentual5) VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {year, month, limits[0], rates[0], limits[1], rates[1], limits[2], rates[2], limits[3],
         rates[3], limits[4], rates[4]});
}

void ChargesCase::insertIncomeTaxBands(int year, int month, double exemptionLimit,
                                       const std::array<double, 3>& limits,
                                       const std::array<double, 3>& rates,
                                       const std::array<double, 3>& deductions, double topRate,
                                       double topDeduction) {
    // DeducaoDependente and DeducaoDaBase are always 0 here.
    database().execute(
        QStringLiteral("INSERT INTO FAIXASIR (Ano, Mes, LimiteMinimo, Limite1, Percentual1, "
                       "Deducao1, Limite2, Percentual2, Deducao2, Limite3, Percentual3, "
                       "Deducao3, PercentualMaximo, DeducaoMaximo, DeducaoDependente, "
                       "DeducaoDaBase) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
        {year, month, exemptionLimit, limits[0], rates[0], deductions[0], limits[1], rates[1],
         deductions[1], limits[2], rates[2], deductions[2], topRate, topDeduction});
}

void ChargesCase::openStatement() {
    // Closing first writes back any earlier session before a new one is opened.
    closeStatement();
    m_session = std::make_unique<StatementSession>(comuns(), kCaseId, m_feedback);
}

void ChargesCase::closeStatement() {
    // Does nothing when no session is open. The reset destroys the session only after close has
    // written the statement.
    if (m_session)
        m_session->close();
    m_session.reset();
}

} // namespace quorra::test
