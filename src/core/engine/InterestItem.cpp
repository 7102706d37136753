#include "core/engine/InterestItem.h"

#include "base/Error.h"
#include "base/Fraction.h"
#include "base/Rounding.h"
#include "core/database/RowStore.h"
#include "core/engine/ChosenTotals.h"
#include "core/engine/ItemMonthAmounts.h"
#include "core/engine/ItemSupport.h"
#include "core/engine/StatementServices.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorra {

namespace {

// The legal interest periods, each starting the day after the one before ends.
struct InterestPeriod {
    QDate from;
    QDate to;
    bool compound;
    long double monthlyRate; // percent; the last period's depends on the method
};

constexpr int kPeriodCount = 4;

std::array<InterestPeriod, kPeriodCount> InterestPeriods(const QString& method) {
    const long double lastRate = method == QLatin1String("P") ? 1.0L : 0.5L;
    return {{
        {QDate(1900, 1, 1), QDate(1987, 2, 26), false, 0.5L},
        {QDate(1987, 2, 27), QDate(1991, 3, 3), true, 1.0L},
        {QDate(1991, 3, 4), QDate(2001, 8, 23), false, 1.0L},
        {QDate(2001, 8, 24), QDate(2900, 1, 1), false, lastRate},
    }};
}

// The period that holds the date (bounds included), or fallback.
int PeriodOf(const std::array<InterestPeriod, kPeriodCount>& periods, const QDate& date,
             int fallback) {
    for (int i = 0; i < kPeriodCount; ++i) {
        const InterestPeriod& period = periods[static_cast<size_t>(i)];
        if (date >= period.from && date <= period.to)
            return i;
    }
    return fallback;
}

// A rate as ten-thousandths (0.0990 is 990).
qint64 TenThousandths(long double fraction) {
    // Checked as a count of ten-thousandths: an absurd rate is refused, not wrapped around.
    return Money::fromCount(fraction * 10000.0L).units();
}

} // namespace

int InterestItem::thirtyDayCount(const QDate& start, const QDate& end) {
    int endDay = end.day();
    if (endDay == 31 || (end.month() == 2 && endDay >= 28))
        endDay = 30;
    const int months = (end.year() * 12 + end.month()) - (start.year() * 12 + start.month());
    return (31 - start.day()) + 30 * (months - 1) + endDay;
}

long double InterestItem::simpleInterestPart(long double monthlyRate, const QDate& start,
                                             const QDate& end) {
    if (start > end || monthlyRate == 0)
        return 0;
    const long double days = thirtyDayCount(start, end);
    // Kept as a four-decimal value, ties to even: 30 days at 1 % are 0.0100.
    return std::nearbyintl(days * monthlyRate * 10000.0L / 3000.0L) / 10000.0L;
}

long double InterestItem::compoundInterestPart(const QDate& start, const QDate& end) {
    if (start > end)
        return 0;
    const long double days = thirtyDayCount(start, end);
    return std::pow(1.01L, days / 30.0L) - 1.0L;
}

InterestResult InterestItem::interestFactor(const QString& method, const QDate& start,
                                            const QDate& end, Money base) {
    const QDate earliest(1900, 1, 1);
    const QDate latest(2050, 1, 1);
    if (!start.isValid() || !end.isValid() || start < earliest || end < earliest) {
        throw CalculationError(
            QStringLiteral("Uma data anterior a 1900 está sendo usada no cálculo de juros."));
    }
    if (start > latest || end > latest) {
        throw CalculationError(
            QStringLiteral("Uma data posterior a 2050 está sendo usada no cálculo de juros."));
    }

    std::array<InterestPeriod, kPeriodCount> periods = InterestPeriods(method);
    const int first = PeriodOf(periods, start, 0);
    const int last = PeriodOf(periods, end, kPeriodCount - 1);
    periods[static_cast<size_t>(first)].from = start;
    periods[static_cast<size_t>(last)].to = end;

    long double rate = 0;
    for (int i = first; i <= last; ++i) {
        const InterestPeriod& period = periods[static_cast<size_t>(i)];
        rate += period.compound ? compoundInterestPart(period.from, period.to)
                                : simpleInterestPart(period.monthlyRate, period.from, period.to);
    }
    const qint64 rateTenThousandths = std::max<qint64>(0, TenThousandths(RoundDecimals(4, rate)));

    InterestResult result;
    result.rate = static_cast<long double>(rateTenThousandths) / 10000.0L;
    result.interest = (Fraction::of(base) * Fraction::decimal(rateTenThousandths, 4)).rounded();
    return result;
}

Money InterestItem::calculateInterest(const Row& caseRecord) {
    const qint64 caseId = caseRecord.integer(u"PROCESSO_ID");
    // Without a row the dates are empty, which the interest refuses with its own message.
    Row interest = CaseItemRow(m_database, QStringLiteral("TAB_JUROS"), caseId);

    static constexpr ItemChoice kChoices[] = {{ClaimItem::Notice, u"IND_AVISO_PREVIO"},
                                              {ClaimItem::Salary, u"IND_SALARIO"},
                                              {ClaimItem::Thirteenth, u"IND_13_SALARIO"},
                                              {ClaimItem::Vacation, u"IND_FERIAS"},
                                              {ClaimItem::Fgts, u"IND_FGTS"},
                                              {ClaimItem::Overtime, u"IND_HORA_EXTRA"},
                                              {ClaimItem::NightPremium, u"IND_NOTURNO"},
                                              {ClaimItem::UnhealthyPremium, u"IND_INSALUBRIDADE"},
                                              {ClaimItem::HazardPremium, u"IND_PERICULOSIDADE"},
                                              {ClaimItem::WeeklyRest, u"IND_RSR"},
                                              {ClaimItem::Fines, u"IND_MULTAS"}};
    InterestResult result;
    Money base;
    if (m_services.monthlyCorrection()) {
        for (const ItemChoice& choice : kChoices) {
            const Money total = ChosenTotal(m_totals, caseRecord, interest, choice);
            base += total;
            result.interest += SumOverMonths(
                ItemMonthAmounts(m_services, choice.item, total, caseId),
                [](const StatementMonth& month) { return month.interestFactor.value_or(0); });
        }
        result.rate = base.isZero()
                          ? 0
                          : RoundDecimals(4, static_cast<long double>(result.interest.units()) /
                                                 static_cast<long double>(base.units()));
    } else {
        for (const ItemChoice& choice : kChoices)
            base += ChosenTotal(m_totals, caseRecord, interest, choice);
        result = interestFactor(interest.text(u"METODO_JUROS"), interest.date(u"DATA_INICIO_JUROS"),
                                interest.date(u"DATA_FIM_JUROS"), base);
    }

    interest.setMoney(u"BASE_CALCULO", base);
    interest.setDecimal(u"ALIQUOTA", result.rate);
    interest.setMoney(u"JUROS", result.interest);
    RowStore(m_database).update(interest);
    return result.interest;
}

Money InterestItem::interestTotal(qint64 caseId) {
    return FirstItemColumn(m_database, QStringLiteral("TAB_JUROS"), QStringLiteral("JUROS"),
                           caseId);
}

bool InterestItem::interestRowMissing(qint64 caseId) {
    return !m_database
                .scalar(QStringLiteral("SELECT PROCESSO_ID FROM TAB_JUROS WHERE PROCESSO_ID = ?"),
                        {QVariant::fromValue(caseId)})
                .isValid();
}

} // namespace quorra
