#include "core/engine/VacationItem.h"

#include "base/BrazilianFormat.h"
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
#include <set>

namespace quorra {

namespace {

const TableDef& VacationTable() {
    return CaseTable(u"TAB_FERIAS");
}

QString ItemName() {
    return QStringLiteral("Férias");
}

// A period is computed when its vacation pay or its one third is claimed.
QString ComputedPeriods() {
    return QStringLiteral("(IND_FERIAS = 'S' OR IND_TERCO = 'S')");
}

Row NewPeriodRow(qint64 caseId, const QDate& first, const QDate& last, bool claimed, int months) {
    Row row(VacationTable());
    row.setInteger(u"PROCESSO_ID", caseId);
    row.setDate(u"PERIODO_INICIAL", first);
    row.setDate(u"PERIODO_FINAL", last);
    row.setText(u"IND_FERIAS", BoolToSN(claimed));
    row.setText(u"IND_TERCO", BoolToSN(claimed));
    row.setText(u"IND_DOBRO", QStringLiteral("N"));
    row.setText(u"IND_REFERENCIA", QStringLiteral("U"));
    SetDefaultBaseChoice(row);
    row.setInteger(u"NUMERO_MESES", months);
    return row;
}

std::set<QDate> PeriodStarts(const Database& database, qint64 caseId) {
    std::set<QDate> starts;
    for (const Row& row : RowStore(database).caseRows(VacationTable(), caseId))
        starts.insert(row.date(u"PERIODO_INICIAL"));
    return starts;
}

} // namespace

void VacationItem::createVacationDefaults(const QDate& contractEnd, const QDate& contractStart,
                                          qint64 caseId) {
    Database& database = m_sources.database;
    const QVariant computed = database.scalar(
        QStringLiteral("SELECT COUNT(*) FROM TAB_FERIAS WHERE PROCESSO_ID = ? AND ") +
            ComputedPeriods(),
        {QVariant::fromValue(caseId)});
    if (computed.toLongLong() > 0)
        return;
    RequireContractPeriod(ItemName(), contractStart, contractEnd);
    const int projection =
        CaseNoticeProjection(database, caseId, QStringLiteral("IND_REFLEXO_FERIAS"));
    // Unclaimed periods the case already holds keep their rows as they are.
    const std::set<QDate> existing = PeriodStarts(database, caseId);

    // Acquisition periods of twelve months from the contract start; the one cut by the dismissal
    // is claimed, with the months the notice projects.
    Transaction transaction(database);
    RowInserter inserter(database, VacationTable());
    QDate first = contractStart;
    QDate last;
    do {
        last = std::min(first.addMonths(12).addDays(-1), contractEnd);
        const bool endsAtDismissal = last == contractEnd;
        const int months = CountMonths(first, last).count() + (endsAtDismissal ? projection : 0);
        if (!existing.contains(first))
            inserter.insert(NewPeriodRow(caseId, first, last, endsAtDismissal, months));
        first = first.addMonths(12);
    } while (last < contractEnd);
    transaction.commit();
}

Money VacationItem::calculateVacation(const Row& caseRecord) {
    return CalculateItemRows(m_sources, caseRecord, ItemName(), VacationTable(), ComputedPeriods(),
                             [this](ItemBase& base, Row& row) { calculatePeriod(base, row); });
}

void VacationItem::calculatePeriod(ItemBase& base, Row& row) {
    StatementServices& services = m_sources.services;
    const qint64 caseId = base.caseId();
    const QDate periodStart = row.date(u"PERIODO_INICIAL");
    const QDate periodEnd = row.date(u"PERIODO_FINAL");
    if (!periodStart.isValid() || !periodEnd.isValid() || periodEnd < periodStart) {
        throw CalculationError(
            QStringLiteral("%1: o período aquisitivo iniciado em %2 não tem Período Final válido.")
                .arg(ItemName())
                .arg(DateText(periodStart)));
    }
    const int year = periodEnd.year();
    const int month = periodEnd.month();
    services.ensureStatementMonths(periodEnd, periodEnd, caseId);

    // "U" takes the pay of the dismissal month for every period, any other reference averages
    // the pay over the period. As before, "U" averages the reflexes over the dismissal year and
    // any other reference over the period's calendar months; under the courts' rule both average
    // over the twelve months of the period and value the hours at the dismissal month.
    const BaseChoice choice = BaseChoice::fromRow(row);
    const bool courtPractice = base.reflexRule() == ReflexRule::CourtPractice;
    const bool lastSalary = row.text(u"IND_REFERENCIA") == QLatin1String("U");
    ReflexWindow window = courtPractice
                              ? VacationReflexWindow(periodStart, periodEnd, base.contractEnd())
                              : base.window(periodStart, periodEnd, periodEnd);
    if (!courtPractice && lastSalary) {
        window.end = base.contractEnd();
        window.start = std::max(QDate(window.end.year(), 1, 1), base.contractStart());
    }
    Money amount = lastSalary ? base.monthParts(base.contractEnd(), choice.salary)
                              : base.averageParts(window.start, window.end, choice.salary);
    OvertimeReflexDetail overtime;
    NightReflexDetail night;
    amount += base.reflexes(choice, window, year, month, &overtime, &night);
    StoreReflexDetails(row, courtPractice, overtime, night);
    StoreReflexWindow(row, courtPractice, window);

    const auto months = static_cast<long double>(row.integer(u"NUMERO_MESES"));
    Money proportional =
        Money::fromCount(static_cast<long double>(amount.units()) * months / 12.0L);
    Money third = Money::fromCount(static_cast<long double>(proportional.units()) / 3.0L);
    if (IsYes(row.text(u"IND_DOBRO"))) {
        proportional += proportional;
        third += third;
    }
    Money due;
    if (IsYes(row.text(u"IND_FERIAS")))
        due += proportional;
    if (IsYes(row.text(u"IND_TERCO")))
        due += third;

    // The statement holds the vacation pay without its third, also when only the third is due.
    services.setStatementColumn(year, month, &StatementMonth::vacation, proportional, caseId);
    const double factor = services.monthIndex(month, year, caseId);
    row.setMoney(u"BASE_CALCULO",
                 Money::fromCount(static_cast<long double>(amount.units()) * factor));
    row.setMoney(u"VALOR_DEVIDO", Money::fromCount(static_cast<long double>(due.units()) * factor));
}

Money VacationItem::vacationTotal(qint64 caseId) {
    return SumItemColumn(m_sources.database, VacationTable().name, QStringLiteral("VALOR_DEVIDO"),
                         caseId);
}

} // namespace quorra
