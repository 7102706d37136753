#include "core/engine/FgtsItem.h"

#include "base/Calendar.h"
#include "base/Fraction.h"
#include "base/TextHelpers.h"
#include "core/database/Row.h"
#include "core/engine/ChargedEarnings.h"
#include "core/engine/ItemSupport.h"
#include "core/engine/StatementServices.h"

#include <algorithm>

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

QDate FirstOfMonth(const QDate& date) {
    return date.isValid() ? QDate(date.year(), date.month(), 1) : QDate();
}

} // namespace

int FgtsItem::monthDays(int year, int month, const QDate& contractStart, const QDate& contractEnd,
                        ReflexRule rule) {
    const int daysInMonth = StatementServices::daysInMonth(month, year);
    if (rule == ReflexRule::CourtPractice) {
        const auto inMonth = [&](const QDate& date) {
            return date.isValid() && date.year() == year && date.month() == month;
        };
        const int firstDay = inMonth(contractStart) ? contractStart.day() : 1;
        const int lastDay = inMonth(contractEnd) ? contractEnd.day() : daysInMonth;
        if (firstDay == 1 && lastDay == daysInMonth)
            return kWholeMonth;
        return std::clamp(lastDay - firstDay + 1, 0, kWholeMonth);
    }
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

Money FgtsItem::calculateFgts(qint64 caseId, const QDate& contractStart, const QDate& contractEnd,
                              ReflexRule rule) {
    const Row fgts = CaseItemRow(m_database, QStringLiteral("TAB_FGTS"), caseId);

    const qint64 depositPercent = DepositPercent(fgts.integer(u"TIPO_PERCENTUAL"));
    const qint64 fineTenths = FineTenths(fgts.integer(u"TIPO_MULTA"));
    const bool onPeriod = IsYes(fgts.text(u"IND_APURA_PERIODO"));
    const bool onRescission = IsYes(fgts.text(u"IND_APURA_VERBAS_RESCISOR"));
    const bool fineOnClaimed = IsYes(fgts.text(u"IND_MULTA_SOBRE_APURADO"));
    // A missing row or an empty period has no month to start from.
    const QDate periodStart =
        RequireItemMonth(QStringLiteral("FGTS"), static_cast<int>(fgts.integer(u"ANO_INICIAL")),
                         static_cast<int>(fgts.integer(u"MES_INICIAL")));
    const QDate periodEnd =
        RequireItemMonth(QStringLiteral("FGTS"), static_cast<int>(fgts.integer(u"ANO_FINAL")),
                         static_cast<int>(fgts.integer(u"MES_FINAL")));
    const ChargedEarnings chosen = ChargedEarningsOf(fgts);

    // The fine runs over the whole contract; the deposits alone over the FGTS period.
    if (fineTenths != 0) {
        m_services.ensureStatementMonths(FirstOfMonth(contractEnd), FirstOfMonth(contractStart),
                                         caseId);
    } else if (onPeriod) {
        m_services.ensureStatementMonths(periodEnd, periodStart, caseId);
    }

    const int firstKey = YearMonthKey(periodStart.year(), periodStart.month());
    const int lastKey = YearMonthKey(periodEnd.year(), periodEnd.month());
    Statement& statement = m_services.statement();
    for (StatementMonth* month : statement.months()) {
        month->fgts = {};
        if (month->key() >= firstKey && month->key() <= lastKey) {
            const int days = monthDays(month->year, month->month, contractStart, contractEnd, rule);
            const Money salary = month->fixedSalary + month->variableSalary;
            const Money earnings = ChargedEarningsOfMonth(*month, chosen);
            // Each part exact, rounded once to the amount.
            const auto part = [](Money amount, qint64 numerator, qint64 denominator) {
                return (Fraction::of(amount) * Fraction(numerator, denominator)).rounded();
            };
            if (onRescission)
                month->fgts += part(earnings, depositPercent, 100);
            if (onPeriod)
                month->fgts += part(salary, depositPercent * days, 100 * kWholeMonth);
            if (!fineOnClaimed) {
                month->fgts += part(earnings + salary, depositPercent * days * fineTenths,
                                    100 * kWholeMonth * 10);
            } else if (fineTenths != 0) {
                // The fine on the month's claimed deposits, exact, rounded once.
                Fraction deposits(0);
                if (onRescission)
                    deposits = deposits + Fraction::of(earnings) * Fraction(depositPercent, 100);
                if (onPeriod)
                    deposits = deposits + Fraction::of(salary) *
                                              Fraction(depositPercent * days, 100 * kWholeMonth);
                month->fgts += (deposits * Fraction(fineTenths, 10)).rounded();
            }
        }
        m_services.processPendingEvents();
    }

    return StoreCorrectedTotal(m_services, m_database, true, &StatementMonth::fgts,
                               QStringLiteral("TAB_FGTS"), QStringLiteral("VALOR_APURADO"), caseId);
}

Money FgtsItem::fgtsTotal(qint64 caseId) {
    return FirstItemColumn(m_database, QStringLiteral("TAB_FGTS"), QStringLiteral("VALOR_APURADO"),
                           caseId);
}

} // namespace quorra
