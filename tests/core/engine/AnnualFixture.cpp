/*
 * Builds the annual-item fixture on top of EarningsFixture. createCase inserts the case, a salary
 * history over the contract and the update date's index, and keeps the inserted row in record. The
 * other helpers read or change the stored rows of case kCase.
 */
#include "core/engine/AnnualFixture.h"

#include "core/database/RowStore.h"

namespace quorra::test {

AnnualFixture::AnnualFixture()
    : record(CaseTable(u"TAB_PROCESSO")) {}

void AnnualFixture::createCase(const QDate& start, const QDate& end, const QDate& update,
                               double updateIndex, Money salary) {
    // Replacing record with the inserted row makes later flag changes on record apply to this
    // case.
    record = insertCase(start, end, update, salary);
    insertHistoryRange(start, end, salary);
    program.insertIndex(update, updateIndex);
}

void AnnualFixture::setVariableSalary(int year, int month, Money amount) {
    database.execute(QStringLiteral("UPDATE TAB_VARIACAO_SALARIAL SET SALARIO_VARIAVEL = ? "
                                    "WHERE PROCESSO_ID = ? AND ANO = ? AND MES = ?"),
                     {QVariant::fromValue(amount.units()), kCase, year, month});
}

StatementMonth AnnualFixture::storedMonth(int year, int month) {
    const std::vector<Row> found = RowStore(database).select(
        CaseTable(u"TAB_DEMONSTRATIVO_MENSAL"),
        QStringLiteral("PROCESSO_ID = ? AND ANO = ? AND MES = ?"), {kCase, year, month});
    // With no stored month, a default StatementMonth is returned instead of failing.
    return found.empty() ? StatementMonth() : StatementMonthFromRow(found.front());
}

int AnnualFixture::storedMonthCount() {
    return static_cast<int>(rows(QStringLiteral("TAB_DEMONSTRATIVO_MENSAL")).size());
}

} // namespace quorra::test
