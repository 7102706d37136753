/*
 * Gathers helpers the earning items share: checking item months, choosing the periods that value
 * an hour, and turning bases into hour values and hours into money. It also counts a premium's
 * days, walks a premium's statement months, and reads or writes item totals in SQL. Table and
 * column names are formatted into the SQL text, while values and the case id are bound. A broken
 * month throws CalculationError and stops the run at that row.
 */
#include "core/engine/ItemSupport.h"

#include "base/Calendar.h"
#include "base/Error.h"
#include "base/TextHelpers.h"
#include "core/database/Database.h"
#include "core/database/RowStore.h"

#include <algorithm>

namespace quorra {

namespace {

constexpr int kDefaultHourDivisor = 220;
constexpr int kMonthDays = 30;

bool IsValidMonth(int year, int month) {
    return month >= 1 && month <= 12 && year >= 1;
}

// "update <table> set <column> = :valor where processo_id = :processo_id".
void StoreItemResult(const Database& database, const QString& table, const QString& column,
                     qint64 caseId, Money value) {
    // Every row of the case in the table gets the same value, since the filter is the case id
    // alone.
    database.run(QStringLiteral("UPDATE %1 SET %2 = ? WHERE PROCESSO_ID = ?").arg(table, column),
                 {QVariant::fromValue(value.units()), QVariant::fromValue(caseId)});
}

} // namespace

QDate RequireItemMonth(const QString& item, int year, int month) {
    if (!IsValidMonth(year, month)) {
        throw CalculationError(
            QStringLiteral("%1: mês inválido (%2/%3).").arg(item).arg(month).arg(year));
    }
    return QDate(year, month, 1);
}

std::vector<QDate> PeriodMonths(const QString& item, const Row& period) {
    const QDate first = RequireItemMonth(item, static_cast<int>(period.integer(u"ANO_INICIAL")),
                                         static_cast<int>(period.integer(u"MES_INICIAL")));
    const QDate last = RequireItemMonth(item, static_cast<int>(period.integer(u"ANO_FINAL")),
                                        static_cast<int>(period.integer(u"MES_FINAL")));
    std::vector<QDate> months{first};
    // With last before first the loop never runs: 05/2024 to 03/2024 gives only 01/05/2024.
    for (QDate month = first.addMonths(1); month <= last; month = month.addMonths(1))
        months.push_back(month);
    return months;
}

std::vector<const Row*> PeriodsValuing(const QString& item, const std::vector<Row>& periods,
                                       const QDate& month) {
    std::vector<const Row*> covering;
    const Row* before = nullptr;
    QDate beforeEnd;
    const Row* after = nullptr;
    QDate afterStart;
    for (const Row& period : periods) {
        // A period with a broken month throws here, even one that would not be chosen.
        const std::vector<QDate> months = PeriodMonths(item, period);
        if (months.front() <= month && month <= months.back()) {
            covering.push_back(&period);
        } else if (months.back() < month) {
            if (before == nullptr || months.back() > beforeEnd) {
                before = &period;
                beforeEnd = months.back();
            }
        } else if (after == nullptr || months.front() < afterStart) {
            after = &period;
            afterStart = months.front();
        }
    }
    // Strict comparisons keep the first of equal candidates, and an earlier period wins over a
    // later one. For 07/2023, with periods 01–03/2023 and 10–12/2023, the first is returned.
    if (covering.empty() && (before != nullptr || after != nullptr))
        covering.push_back(before != nullptr ? before : after);
    return covering;
}

MonthBaseParts HourBaseParts(const Row& period) {
    MonthBaseParts parts;
    parts.fixedSalary = IsYes(period.text(u"IND_SALARIO_FIXO"));
    parts.salaryDifference = IsYes(period.text(u"IND_DIFERENCA_SALARIAL"));
    parts.variableSalary = IsYes(period.text(u"IND_SALARIO_VARIAVEL"));
    return parts;
}

Money RunningMean(Money old, const Fraction& value) {
    // Zero stands for an empty column, so the first value is taken whole. After that, 10.00 then
    // 12.00 give 11.00, and a further 14.00 gives 12.50.
    if (old.isZero())
        return value.rounded();
    return ((Fraction::of(old) + value) / 2).rounded();
}

Fraction HourValue(Money base, const Row& period) {
    const auto divisor = static_cast<int>(period.integer(u"IND_DIVISOR_HORA"));
    // A base of 2,200.00 over the default 220 gives 10.00 an hour.
    return Fraction::of(base) / (divisor == 0 ? kDefaultHourDivisor : divisor);
}

Fraction PercentRate(const Row& row, QStringView column, int whole) {
    // The scale comes from the table definition, so a stored 50,0000 becomes 0.5, and with whole 1
    // gives 1.5.
    const int scale = row.table().column(column).scale;
    return Fraction::decimal(row.scaled(column), scale) / 100 + Fraction(whole);
}

Money HoursTimes(qint64 hundredths, const Fraction& hourValue) {
    // 150 hundredths at 10.00 an hour gives 15.00, rounded once, on the product.
    return (Fraction(hundredths, 100) * hourValue).rounded();
}

void AddHours(std::optional<qint64>& column, qint64 hundredths) {
    column = column.value_or(0) + hundredths;
}

std::optional<QString> FlagValue(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

int PremiumMonthDays(int year, int month, const QDate& contractStart, const QDate& contractEnd) {
    const int monthDays = StatementServices::daysInMonth(month, year);
    const auto inMonth = [&](const QDate& date) {
        return date.isValid() && date.year() == year && date.month() == month;
    };
    const bool startsLate = inMonth(contractStart) && contractStart.day() > 1;
    const bool endsEarly = inMonth(contractEnd) && contractEnd.day() < monthDays;
    // A month the contract neither starts late nor ends early in counts 30, even February or a
    // 31-day month.
    if (!startsLate && !endsEarly)
        return kMonthDays;
    // In a 31-day month, a start on the 10th gives 31 − 10 = 21, an end on the 20th gives 20, and
    // both together give 10. The clamp keeps the count within 0 to 30.
    const int from = startsLate ? contractStart.day() : 0;
    const int to = endsEarly ? contractEnd.day() : (startsLate ? monthDays : kMonthDays);
    return std::clamp(to - from, 0, kMonthDays);
}

void ForEachPremiumMonth(StatementServices& services, qint64 caseId, const QString& item,
                         const Row& premium,
                         const std::function<void(StatementMonth&, int days)>& write) {
    const QDate first = RequireItemMonth(item, static_cast<int>(premium.integer(u"ANO_INICIAL")),
                                         static_cast<int>(premium.integer(u"MES_INICIAL")));
    const QDate last = RequireItemMonth(item, static_cast<int>(premium.integer(u"ANO_FINAL")),
                                        static_cast<int>(premium.integer(u"MES_FINAL")));
    // The months are ensured before monthsBetween reads them.
    services.ensureStatementMonths(last, first, caseId);
    const std::vector<const StatementMonth*> months =
        std::as_const(services.statement())
            .monthsBetween(YearMonthKey(first.year(), first.month()),
                           YearMonthKey(last.year(), last.month()));
    for (const StatementMonth* month : months) {
        // monthsBetween hands out const pointers, so the writable month is fetched again by year
        // and month before write changes it.
        StatementMonth& row = services.requireStatementMonth(month->year, month->month);
        write(row, PremiumMonthDays(row.year, row.month, services.contractStart(),
                                    services.contractEnd()));
        services.processPendingEvents();
    }
}

Row CaseItemRow(const Database& database, const QString& table, qint64 caseId) {
    const TableDef& definition = CaseTable(table);
    std::vector<Row> rows = RowStore(database).caseRows(definition, caseId);
    return rows.empty() ? Row(definition) : std::move(rows.front());
}

Money StoreCorrectedTotal(StatementServices& services, const Database& database, bool claimed,
                          StatementColumn column, const QString& table, const QString& resultColumn,
                          qint64 caseId) {
    // When not claimed, 0 is still written, so the column is set either way.
    const Money total = claimed ? services.statement().correctedSum(column) : Money();
    StoreItemResult(database, table, resultColumn, caseId, total);
    return total;
}

Money SumItemColumn(const Database& database, const QString& table, const QString& column,
                    qint64 caseId, const QString& condition) {
    QString sql = QStringLiteral("SELECT SUM(%1) FROM %2 WHERE PROCESSO_ID = ?").arg(column, table);
    if (!condition.isEmpty())
        sql += QStringLiteral(" AND ") + condition;
    // SUM over no rows is NULL, which toLongLong turns into 0.
    return Money::fromUnits(database.scalar(sql, {QVariant::fromValue(caseId)}).toLongLong());
}

Money FirstItemColumn(const Database& database, const QString& table, const QString& column,
                      qint64 caseId) {
    const TableDef& definition = CaseTable(table);
    // Ordering by the key columns makes the value the first row's in key order; no row gives 0.
    const QVariant value = database.scalar(
        QStringLiteral("SELECT %1 FROM %2 WHERE PROCESSO_ID = ? ORDER BY %3")
            .arg(column, definition.name, definition.key.join(QStringLiteral(", "))),
        {QVariant::fromValue(caseId)});
    return Money::fromUnits(value.toLongLong());
}

} // namespace quorra
