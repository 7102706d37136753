#include "core/engine/SalaryItem.h"

#include "base/TextHelpers.h"
#include "core/database/Database.h"
#include "core/database/RowStore.h"
#include "core/engine/ItemSupport.h"
#include "core/engine/StatementServices.h"

#include <algorithm>

namespace quorra {

namespace {

const QString kSalaryItem = QStringLiteral("Salário");
const QString kSalaryTable = QStringLiteral("TAB_SALARIO");
const QString kHistoryTable = QStringLiteral("TAB_VARIACAO_SALARIAL");
constexpr int kMonthDays = 30;

QDate FirstOfMonth(const QDate& date) {
    return QDate(date.year(), date.month(), 1);
}

QDate RowMonth(const Row& row) {
    return QDate(static_cast<int>(row.integer(u"ANO")), static_cast<int>(row.integer(u"MES")), 1);
}

} // namespace

void SalaryItem::prepareSalaryHistory(const Row& caseRecord) {
    const qint64 caseId = caseRecord.integer(u"PROCESSO_ID");
    const QDate start = caseRecord.date(u"DATA_INICIO_PACTO");
    const QDate end = caseRecord.date(u"DATA_FIM_PACTO");
    // Without both dates a rebuild would throw the user's history away for nothing.
    if (!start.isValid() || !end.isValid()) {
        throw CalculationError(
            QStringLiteral("Informe as datas de Início do Pacto e de Dispensa do processo."));
    }
    const QDate first = FirstOfMonth(start);
    const QDate last = FirstOfMonth(end);
    const Money salary = caseRecord.money(u"SALARIO_FIXO");
    const QString unit = caseRecord.text(u"UNIDADE_SALARIO_FIXO");

    Database& database = m_database;
    const TableDef& table = CaseTable(kHistoryTable);
    const std::vector<Row> history = RowStore(database).caseRows(table, caseId);
    if (!history.empty() && RowMonth(history.front()) == first &&
        RowMonth(history.back()) == last && history.back().money(u"SALARIO_FIXO") == salary)
        return;

    Transaction transaction(database);
    if (!history.empty())
        m_services.deleteCaseRows(kHistoryTable, caseId);
    RowInserter inserter(database, table);
    for (QDate month = first; month <= last; month = month.addMonths(1)) {
        Row row(table);
        row.setInteger(u"PROCESSO_ID", caseId);
        row.setInteger(u"ANO", month.year());
        row.setInteger(u"MES", month.month());
        row.setMoney(u"SALARIO_FIXO", salary);
        row.setText(u"UNIDADE_SALARIO_FIXO", unit);
        row.setMoney(u"SALARIO_VARIAVEL", Money());
        row.setMoney(u"PARADIGMA", Money());
        row.setText(u"UNIDADE_PARADIGMA", unit);
        inserter.insert(row);
    }
    transaction.commit();
}

void SalaryItem::createSalaryDefaults(const QDate& contractEnd, const QDate& contractStart,
                                      qint64 caseId) {
    // A contract without both ends, or ending before it starts, has no months to propose.
    if (!contractStart.isValid() || !contractEnd.isValid() || contractEnd < contractStart)
        return;
    Database& database = m_database;
    const TableDef& table = CaseTable(kSalaryTable);
    if (!RowStore(database).caseRows(table, caseId).empty())
        return;

    Transaction transaction(database);
    RowInserter inserter(database, table);
    const auto append = [&](const QDate& month, int days, bool claimed) {
        Row row(table);
        row.setInteger(u"PROCESSO_ID", caseId);
        row.setInteger(u"ANO", month.year());
        row.setInteger(u"MES", month.month());
        row.setText(u"IND_CALCULA", BoolToSN(claimed));
        row.setText(u"SOBRE_SALARIO_FIXO", QStringLiteral("S"));
        row.setText(u"SOBRE_SALARIO_VARIAVEL", QStringLiteral("N"));
        row.setText(u"SOBRE_DIFERENCA_SALARIAL", QStringLiteral("N"));
        row.setInteger(u"NUMERO_DIAS", days);
        inserter.insert(row);
    };
    const QDate first = FirstOfMonth(contractStart);
    const QDate last = FirstOfMonth(contractEnd);
    if (first == last) {
        // A whole calendar month is a whole 30-day month of a monthly salary.
        const bool wholeMonth =
            contractStart.day() == 1 && contractEnd.day() == contractEnd.daysInMonth();
        append(first, wholeMonth ? kMonthDays : contractEnd.day() - contractStart.day() + 1, true);
    } else {
        append(first, std::max(0, kMonthDays - contractStart.day() + 1), false);
        for (QDate month = first.addMonths(1); month < last; month = month.addMonths(1))
            append(month, kMonthDays, false);
        // The 31st and the last days of February close a whole 30-day month.
        const int lastDays = last.month() == 2 && contractEnd.day() > 27
                                 ? kMonthDays
                                 : std::min(contractEnd.day(), kMonthDays);
        append(last, lastDays, true);
    }
    transaction.commit();
}

Money SalaryItem::calculateSalary(qint64 caseId) {
    Database& database = m_database;
    StatementServices& services = m_services;
    const RowStore store(database);
    for (Row row : store.select(CaseTable(kSalaryTable),
                                QStringLiteral("PROCESSO_ID = ? AND IND_CALCULA = 'S'"),
                                {QVariant::fromValue(caseId)})) {
        const int year = static_cast<int>(row.integer(u"ANO"));
        const int month = static_cast<int>(row.integer(u"MES"));
        MonthBaseParts parts;
        parts.fixedSalary = IsYes(row.text(u"SOBRE_SALARIO_FIXO"));
        parts.salaryDifference = IsYes(row.text(u"SOBRE_DIFERENCA_SALARIAL"));
        parts.variableSalary = IsYes(row.text(u"SOBRE_SALARIO_VARIAVEL"));
        const Money base =
            services.monthBase(caseId, RequireItemMonth(kSalaryItem, year, month), parts);
        const Money due = Money::fromCount(static_cast<long double>(base.units()) *
                                           row.integer(u"NUMERO_DIAS") / kMonthDays);
        const long double factor = services.monthIndex(month, year, caseId);
        row.setMoney(u"BASE_CALCULO", Money::roundedToCents(base.toReal() * factor));
        row.setMoney(u"VALOR_DEVIDO", Money::roundedToCents(due.toReal() * factor));
        store.update(row);
        services.setStatementColumn(year, month, &StatementMonth::salary, due, caseId);
        services.processPendingEvents();
    }
    return SumItemColumn(database, kSalaryTable, QStringLiteral("VALOR_DEVIDO"), caseId,
                         QStringLiteral("IND_CALCULA = 'S'"));
}

Money SalaryItem::salaryTotal(qint64 caseId) {
    return SumItemColumn(m_database, kSalaryTable, QStringLiteral("VALOR_DEVIDO"), caseId);
}

} // namespace quorra
