/*
 * Computes the FGTS item of a case. CalculateFgts reads the first TAB_FGTS row of the case and
 * makes sure the shared statement held by TdmComuns has the months it needs. It then writes each
 * month's deposit and fine share into StatementMonth::fgts and stores the corrected sum in
 * VALOR_APURADO. FgtsTotal later reads that stored value back without recomputing. MonthDays gives
 * the day weighting for the first and last contract months.
 */
#include "engine/crFGTS.h"

#include "engine/ChargedEarnings.h"
#include "engine/crComuns.h"
#include "shell/Calendar.h"
#include "shell/Error.h"
#include "shell/TextHelpers.h"
#include "store/RowStore.h"

namespace quorra {

namespace {

// The deposit rate in percent: 2 for a temporary contract (type 1), else 8.
qint64 DepositPercent(qint64 type) {
    return type == 1 ? 2 : 8;
}

// The dismissal fine in tenths of the deposits: none (type 0), 2 (type 1), else 4.
qint64 FineTenths(qint64 type) {
    if (type == 0)
        return 0;
    return type == 1 ? 2 : 4;
}

// The first day of a month of the FGTS period; a month or year that cannot be a date stops the
// run.
QDate PeriodMonth(const Row& fgts, QStringView yearColumn, QStringView monthColumn) {
    const qint64 year = fgts.integer(yearColumn);
    const qint64 month = fgts.integer(monthColumn);
    // Only the range is checked here. The message quotes the whole period, whichever bound failed.
    if (year < 1 || month < 1 || month > 12) {
        throw CalculationError(QStringLiteral("FGTS: período inválido (%1/%2 a %3/%4).")
                                   .arg(fgts.integer(u"MES_INICIAL"))
                                   .arg(fgts.integer(u"ANO_INICIAL"))
                                   .arg(fgts.integer(u"MES_FINAL"))
                                   .arg(fgts.integer(u"ANO_FINAL")));
    }
    return QDate(static_cast<int>(year), static_cast<int>(month), 1);
}

// An invalid date is returned as an invalid date rather than as a made-up first of month.
QDate FirstOfMonth(const QDate& date) {
    return date.isValid() ? QDate(date.year(), date.month(), 1) : QDate();
}

} // namespace

// Counts the days of a month that fall inside the contract, out of kWholeMonth. In the start month
// it gives the days after the start day, in the end month the days up to the end day, and in any
// other month the whole-month value. A start on 10 March gives 31 − 10 = 21; an end on 20 April
// gives 20. When start and end share a month, the start rule alone decides. A start or end on the
// month's last day counts as a whole month.
int TdmFGTS::MonthDays(int year, int month, const QDate& contractStart, const QDate& contractEnd) {
    const int daysInMonth = TdmComuns::DaysInMonth(month, year);
    if (contractStart.isValid() && contractStart.year() == year && contractStart.month() == month) {
        const int startDay = contractStart.day();
        return startDay < daysInMonth ? daysInMonth - startDay : kWholeMonth;
    }
    if (contractEnd.isValid() && contractEnd.year() == year && contractEnd.month() == month) {
        const int endDay = contractEnd.day();
        return endDay < daysInMonth ? endDay : kWholeMonth;
    }
    return kWholeMonth;
}

// A missing row or an impossible period throws before any statement month is touched.
Money TdmFGTS::CalculateFgts(qint64 caseId, const QDate& contractStart, const QDate& contractEnd) {
    const TableDef& table = CaseTable(u"TAB_FGTS");
    const RowStore store(m_database);
    std::vector<Row> rows = store.caseRows(table, caseId);
    if (rows.empty())
        throw CalculationError(QStringLiteral("FGTS: os dados do FGTS não foram informados."));
    // Only the first row is used, and its VALOR_APURADO is rewritten at the end.
    Row& fgts = rows.front();

    const qint64 depositPercent = DepositPercent(fgts.integer(u"TIPO_PERCENTUAL"));
    const qint64 fineTenths = FineTenths(fgts.integer(u"TIPO_MULTA"));
    const bool onPeriod = IsYes(fgts.text(u"IND_APURA_PERIODO"));
    const bool onRescission = IsYes(fgts.text(u"IND_APURA_VERBAS_RESCISOR"));
    const QDate periodStart = PeriodMonth(fgts, u"ANO_INICIAL", u"MES_INICIAL");
    const QDate periodEnd = PeriodMonth(fgts, u"ANO_FINAL", u"MES_FINAL");
    const ChargedEarnings chosen = ChargedEarningsOf(fgts);

    // The fine runs over the whole contract; the deposits alone over the FGTS period.
    if (fineTenths != 0) {
        // EnsureStatementMonths takes the later month first. With a fine, the statement must cover
        // the contract months; without one, it covers the FGTS period only when period deposits
        // are asked for. Otherwise nothing is added and the loop works on the months already
        // there.
        m_comuns.EnsureStatementMonths(FirstOfMonth(contractEnd), FirstOfMonth(contractStart),
                                       caseId);
    } else if (onPeriod) {
        m_comuns.EnsureStatementMonths(periodEnd, periodStart, caseId);
    }

    // Months are compared as year-month keys, so both period bounds are inclusive and the day of
    // the month plays no part.
    const int firstKey = YearMonthKey(periodStart.year(), periodStart.month());
    const int lastKey = YearMonthKey(periodEnd.year(), periodEnd.month());
    Statement& statement = m_comuns.statement();
    for (StatementMonth* month : statement.months()) {
        // Every month is cleared, including those outside the period, so no value from an earlier
        // run reaches the sum.
        month->fgts = {};
        if (month->key() >= firstKey && month->key() <= lastKey) {
            const int days = MonthDays(month->ano, month->mes, contractStart, contractEnd);
            const Money salary = month->salarioFixo + month->salarioVariavel;
            const Money earnings = ChargedEarningsOfMonth(*month, chosen);
            // Each part as an exact fraction of the amount's ten-thousandths, rounded once.
            const auto part = [](Money amount, qint64 numerator, qint64 denominator) {
                // The product is formed in long double, so units × numerator never has to fit in
                // qint64.
                return Money::fromCount(static_cast<long double>(amount.units()) *
                                        static_cast<long double>(numerator) /
                                        static_cast<long double>(denominator));
            };
            // Rescission earnings take the full deposit rate with no day weighting: 8 % of 500.00
            // adds 40.00.
            if (onRescission)
                month->fgts += part(earnings, depositPercent, 100);
            // Period deposits are weighted by the contract days of the month. At 8 % with 21 days
            // the part is salary × 8 × 21 / (100 × kWholeMonth).
            if (onPeriod)
                month->fgts += part(salary, depositPercent * days, 100 * kWholeMonth);
            // The fine is added whether or not either deposit switch is on. It applies to salary
            // plus earnings, weighted by days: at 8 % with type 2 (4 tenths) it is 3.2 % of that
            // sum for a whole month, and zero when fineTenths is 0.
            month->fgts +=
                part(earnings + salary, depositPercent * days * fineTenths, 100 * kWholeMonth * 10);
        }
        // Runs once for each statement month, inside or outside the period.
        m_comuns.ProcessPendingEvents();
    }

    // The total is the statement's corrected sum, not the plain sum of the month values. It is
    // stored on the row before being returned, so FgtsTotal sees the same amount.
    const Money total = statement.correctedSum(&StatementMonth::fgts);
    fgts.setMoney(u"VALOR_APURADO", total);
    store.update(fgts);
    return total;
}

// Reads the stored total; a null result converts to 0 through toLongLong, giving a zero amount.
Money TdmFGTS::FgtsTotal(qint64 caseId) {
    const QVariant total = m_database.scalar(
        QStringLiteral("SELECT VALOR_APURADO FROM TAB_FGTS WHERE PROCESSO_ID = ?"),
        {QVariant::fromValue(caseId)});
    return Money::fromUnits(total.toLongLong());
}

} // namespace quorra
