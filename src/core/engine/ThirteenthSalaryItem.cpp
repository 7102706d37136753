#include "core/engine/ThirteenthSalaryItem.h"

#include "base/Error.h"
#include "base/TextHelpers.h"
#include "core/database/Database.h"
#include "core/database/RowStore.h"
#include "core/engine/ItemBase.h"
#include "core/engine/ItemSupport.h"
#include "core/engine/NightPremiumItem.h"
#include "core/engine/OvertimeItem.h"
#include "core/engine/StatementServices.h"
#include "core/engine/Twelfths.h"

#include <algorithm>

namespace quorra {

namespace {

const TableDef& ThirteenthTable() {
    return CaseTable(u"TAB_13_SALARIO");
}

QString ItemName() {
    return QStringLiteral("13º Salário");
}

QString ClaimedYears() {
    return QStringLiteral("IND_CALCULA = 'S'");
}

Row NewYearRow(qint64 caseId, int year, bool claimed, int months) {
    Row row(ThirteenthTable());
    row.setInteger(u"PROCESSO_ID", caseId);
    row.setInteger(u"ANO", year);
    row.setText(u"IND_CALCULA", BoolToSN(claimed));
    SetDefaultBaseChoice(row);
    row.setInteger(u"NUMERO_MESES", months);
    return row;
}

} // namespace

void ThirteenthSalaryItem::createThirteenthDefaults(qint64 caseId) {
    Database& database = m_sources.database;
    const QVariant rows =
        database.scalar(QStringLiteral("SELECT COUNT(*) FROM TAB_13_SALARIO WHERE PROCESSO_ID = ?"),
                        {QVariant::fromValue(caseId)});
    if (rows.toLongLong() > 0)
        return;
    const QDate start = m_sources.services.contractStart();
    const QDate end = m_sources.services.contractEnd();
    RequireContractPeriod(ItemName(), start, end);
    const int projection =
        CaseNoticeProjection(database, caseId, QStringLiteral("IND_REFLEXO_13_SALARIO"));
    const CountedMonths counted = CountMonths(start, end);

    // Only the dismissal year is claimed by default, with the months the notice projects.
    Transaction transaction(database);
    RowInserter inserter(database, ThirteenthTable());
    for (int year = start.year(); year <= end.year(); ++year) {
        const bool dismissalYear = year == end.year();
        const int months = counted.countInYear(year) + (dismissalYear ? projection : 0);
        inserter.insert(NewYearRow(caseId, year, dismissalYear, months));
    }
    transaction.commit();
}

Money ThirteenthSalaryItem::calculateThirteenth(const Row& caseRecord) {
    return CalculateItemRows(m_sources, caseRecord, ItemName(), ThirteenthTable(), ClaimedYears(),
                             [this](ItemBase& base, Row& row) { calculateYear(base, row); });
}

void ThirteenthSalaryItem::calculateYear(ItemBase& base, Row& row) {
    StatementServices& services = m_sources.services;
    const int year = static_cast<int>(row.integer(u"ANO"));
    if (!QDate(year, 1, 1).isValid())
        throw CalculationError(QStringLiteral("%1: ano inválido (%2).").arg(ItemName()).arg(year));
    // The reference month is December, or the dismissal in its year; the averages run from
    // January, or from the contract start in its year. A year outside the contract has a window
    // without months, whose averages count 0.
    const QDate reference = std::min(QDate(year, 12, 1), base.contractEnd());
    const QDate windowStart = std::max(QDate(year, 1, 1), base.contractStart());
    // Under the courts' rule the hours of the window take the hour value of the reference month.
    const bool courtPractice = base.reflexRule() == ReflexRule::CourtPractice;
    const ReflexWindow window = base.window(windowStart, reference, reference);
    OvertimeReflexDetail overtime;
    NightReflexDetail night;
    const Money amount = base.referenceMonthBase(BaseChoice::fromRow(row), window, reference, year,
                                                 &overtime, &night);
    StoreReflexDetails(row, courtPractice, overtime, night);
    StoreReflexWindow(row, courtPractice, window);

    const auto months = static_cast<long double>(row.integer(u"NUMERO_MESES"));
    const Money due = Money::fromCount(months * static_cast<long double>(amount.units()) / 12.0L);
    const double factor = services.monthIndex(reference.month(), year, base.caseId());
    row.setMoney(u"BASE_CALCULO", Money::roundedToCents(amount.toReal() * factor));
    row.setMoney(u"VALOR_DEVIDO", Money::roundedToCents(due.toReal() * factor));
    services.setStatementColumn(year, reference.month(), &StatementMonth::thirteenthSalary, due,
                                base.caseId());
}

Money ThirteenthSalaryItem::thirteenthTotal(qint64 caseId) {
    return SumItemColumn(m_sources.database, ThirteenthTable().name, QStringLiteral("VALOR_DEVIDO"),
                         caseId);
}

} // namespace quorra
