/*
 * Turns the SOBRE_* flags of an item row into a BaseChoice. Through ItemBase, it adds up the base
 * of a notice, 13th-salary or vacation item from salary parts, their averages and the reflexes of
 * overtime, night work and the two premiums. ItemBase reads the case once and opens the
 * weekly-rest reflex in its constructor. Every later part then asks that reflex whether its
 * one-sixth add-on applies. CalculateItemRows builds one ItemBase, lets a callback fill each
 * selected row, stores the row, and sums the stored VALOR_DEVIDO.
 */
#include "core/engine/ItemBase.h"

#include "base/TextHelpers.h"
#include "core/database/RowStore.h"
#include "core/engine/HazardPremiumItem.h"
#include "core/engine/ItemSupport.h"
#include "core/engine/NightPremiumItem.h"
#include "core/engine/OvertimeItem.h"
#include "core/engine/StatementAverages.h"
#include "core/engine/StatementServices.h"
#include "core/engine/Twelfths.h"
#include "core/engine/UnhealthyPremiumItem.h"
#include "core/engine/WeeklyRestItem.h"

#include <algorithm>

namespace quorra {

BaseChoice BaseChoice::fromRow(const Row& row) {
    // Every flag goes through IsYes on the row's text, so an empty column reads as false.
    const auto flag = [&](const char16_t* column) { return IsYes(row.text(column)); };
    BaseChoice choice;
    choice.salary = {flag(u"SOBRE_SALARIO_FIXO"), flag(u"SOBRE_DIFERENCA_SALARIAL"),
                     flag(u"SOBRE_SALARIO_VARIAVEL")};
    choice.overtime = flag(u"SOBRE_HORA_EXTRA");
    choice.night = flag(u"SOBRE_NOTURNO");
    choice.unhealthy = flag(u"SOBRE_INSALUBRIDADE");
    choice.hazard = flag(u"SOBRE_PERICULOSIDADE");
    choice.rest = flag(u"SOBRE_RSR");
    return choice;
}

void SetDefaultBaseChoice(Row& row) {
    for (const char16_t* column :
         {u"SOBRE_DIFERENCA_SALARIAL", u"SOBRE_SALARIO_VARIAVEL", u"SOBRE_HORA_EXTRA",
          u"SOBRE_NOTURNO", u"SOBRE_INSALUBRIDADE", u"SOBRE_PERICULOSIDADE", u"SOBRE_RSR"})
        row.setText(column, QStringLiteral("N"));
    // The loop clears the other seven SOBRE_* columns; only the fixed salary is set to "S".
    row.setText(u"SOBRE_SALARIO_FIXO", QStringLiteral("S"));
}

ItemBase::ItemBase(const ReflexSources& sources, const Row& caseRecord, bool itemAsksForRest,
                   const QString& item)
    : m_sources(sources)
    , m_caseId(caseRecord.integer(u"PROCESSO_ID"))
    , m_contractStart(caseRecord.date(u"DATA_INICIO_PACTO"))
    , m_contractEnd(caseRecord.date(u"DATA_FIM_PACTO"))
    , m_computesOvertime(IsYes(caseRecord.text(u"CALCULA_HORAS_EXTRAS")))
    , m_computesNight(IsYes(caseRecord.text(u"CALCULA_NOTURNO")))
    , m_computesUnhealthy(IsYes(caseRecord.text(u"CALCULA_INSALUBRIDADE")))
    , m_computesHazard(IsYes(caseRecord.text(u"CALCULA_PERICULOSIDADE")))
    , m_rule(ReflexRuleOf(caseRecord)) {
    // The check runs before the weekly-rest reflex is opened, so a case without contract dates
    // stops here, naming item.
    RequireContractDates(item, m_contractStart, m_contractEnd);
    m_sources.weeklyRest.openRestReflex(IsYes(caseRecord.text(u"CALCULA_RSR")), itemAsksForRest,
                                        m_caseId, m_contractStart, m_contractEnd);
}

bool ItemBase::restAddOn(const char* column) const {
    // The answer is what the reflex opened in the constructor holds for this SOBRE_* column, so
    // the constructor must have run first.
    return IsYes(m_sources.weeklyRest.restReflexFlag(QString::fromLatin1(column)));
}

Money ItemBase::monthParts(const QDate& date, const SalaryParts& parts) {
    StatementServices& services = m_sources.services;
    // This call is made whatever parts.fixed says, passing it as fixedSalary, so monthBase always
    // runs once. The difference and variable parts each add their own call with their own add-on
    // flag.
    Money sum = services.monthBase(
        m_caseId, date, {.fixedSalary = parts.fixed, .oneSixth = restAddOn("SOBRE_SALARIO_FIXO")});
    if (parts.difference) {
        sum += services.monthBase(
            m_caseId, date,
            {.salaryDifference = true, .oneSixth = restAddOn("SOBRE_DIFERENCA_SALARIAL")});
    }
    if (parts.variable) {
        sum += services.monthBase(
            m_caseId, date,
            {.variableSalary = true, .oneSixth = restAddOn("SOBRE_SALARIO_VARIAVEL")});
    }
    return sum;
}

Money ItemBase::averageParts(const QDate& start, const QDate& end, const SalaryParts& parts) {
    StatementAverages& averages = m_sources.averages;
    Money sum;
    // Unlike monthParts, a part here is averaged only when chosen, so with nothing chosen the sum
    // stays an empty Money.
    if (parts.fixed) {
        sum += averages.statementAverage(
            m_caseId, start, end,
            {.fixedSalary = true, .oneSixth = restAddOn("SOBRE_SALARIO_FIXO")});
    }
    if (parts.difference) {
        sum += averages.statementAverage(
            m_caseId, start, end,
            {.salaryDifference = true, .oneSixth = restAddOn("SOBRE_DIFERENCA_SALARIAL")});
    }
    if (parts.variable) {
        sum += averages.statementAverage(
            m_caseId, start, end,
            {.variableSalary = true, .oneSixth = restAddOn("SOBRE_SALARIO_VARIAVEL")});
    }
    return sum;
}

Money ItemBase::reflexes(const BaseChoice& choice, const ReflexWindow& window, int year, int month,
                         OvertimeReflexDetail* overtimeDetail, NightReflexDetail* nightDetail) {
    // Each source gets both the case's CALCULA_* flag and the row's choice and decides from them.
    // The unhealthy premium also takes year and month, and it and the hazard premium take the
    // contract end.
    Money sum =
        m_sources.overtime.overtimeReflex(m_computesOvertime, choice.overtime, overtimeDetail,
                                          restAddOn("SOBRE_HORA_EXTRA"), window, m_caseId);
    sum += m_sources.nightPremium.nightReflex(m_computesNight, choice.night, nightDetail,
                                              restAddOn("SOBRE_NOTURNO"), window, m_caseId);
    sum += m_sources.unhealthyPremium.unhealthyReflex(m_computesUnhealthy, choice.unhealthy, year,
                                                      month, restAddOn("SOBRE_INSALUBRIDADE"),
                                                      m_contractEnd, m_caseId);
    sum += m_sources.hazardPremium.hazardReflex(m_computesHazard, choice.hazard,
                                                restAddOn("SOBRE_PERICULOSIDADE"), m_contractEnd,
                                                m_caseId);
    return sum;
}

Money ItemBase::referenceMonthBase(const BaseChoice& choice, const ReflexWindow& window,
                                   const QDate& reference, int year,
                                   OvertimeReflexDetail* overtimeDetail,
                                   NightReflexDetail* nightDetail) {
    // Fixed salary and salary difference come from the reference month alone, while the variable
    // salary is averaged over the window.
    Money amount = monthParts(
        reference, {.fixed = choice.salary.fixed, .difference = choice.salary.difference});
    amount += averageParts(window.start, window.end, {.variable = choice.salary.variable});
    amount += reflexes(choice, window, year, reference.month(), overtimeDetail, nightDetail);
    return amount;
}

// Dismissal 15/03/2024 gives 01/03/2023 to 01/02/2024. Dismissal 31/03/2024, the month's last day,
// gives 01/04/2023 to 01/03/2024.
ReflexWindow NoticeReflexWindow(const QDate& contractStart, const QDate& dismissal) {
    const QDate dismissalMonth(dismissal.year(), dismissal.month(), 1);
    const bool wholeMonth = dismissal.day() == dismissal.daysInMonth();
    QDate end = wholeMonth ? dismissalMonth : dismissalMonth.addMonths(-1);
    // A contract that ends in the month it started has no earlier month: its one month counts.
    if (contractStart.isValid() && end < QDate(contractStart.year(), contractStart.month(), 1))
        end = dismissalMonth;
    QDate start = end.addMonths(-11);
    // A later contract start cuts the window and keeps its own day. With a start of 10/06/2023 and
    // dismissal 15/03/2024, the window is 10/06/2023 to 01/02/2024.
    if (contractStart.isValid() && contractStart > start)
        start = contractStart;
    return {start, end, dismissal, ReflexRule::CourtPractice};
}

ReflexWindow VacationReflexWindow(const QDate& periodStart, const QDate& periodEnd,
                                  const QDate& dismissal) {
    // A period from 15/06/2022 to 14/06/2023 averages up to 01/05/2023, the first of its twelfth
    // month.
    const QDate twelfthMonth = QDate(periodStart.year(), periodStart.month(), 1).addMonths(11);
    return {periodStart, std::min(periodEnd, twelfthMonth), dismissal, ReflexRule::CourtPractice};
}

void StoreReflexDetails(Row& row, bool stored, const OvertimeReflexDetail& overtime,
                        const NightReflexDetail& night) {
    // All six columns are nulled, so the row carries none of the averages.
    if (!stored) {
        for (const char16_t* column :
             {u"NUMERO_MEDIO_HE_DIURNAS", u"VALOR_HE_DIURNA", u"NUMERO_MEDIO_HE_NOTURNAS",
              u"VALOR_HE_NOTURNA", u"NUMERO_MEDIO_HN", u"VALOR_HN"})
            row.setNull(column);
        return;
    }
    row.setDecimal(u"NUMERO_MEDIO_HE_DIURNAS", overtime.dayHours.toReal());
    row.setMoney(u"VALOR_HE_DIURNA", overtime.dayHourValue);
    row.setDecimal(u"NUMERO_MEDIO_HE_NOTURNAS", overtime.nightHours.toReal());
    row.setMoney(u"VALOR_HE_NOTURNA", overtime.nightHourValue);
    row.setDecimal(u"NUMERO_MEDIO_HN", night.hours.toReal());
    row.setMoney(u"VALOR_HN", night.hourPremium);
}

void StoreReflexWindow(Row& row, bool courtPractice, const ReflexWindow& window) {
    if (!courtPractice) {
        row.setNull(u"INICIO_MEDIAS");
        row.setNull(u"FIM_MEDIAS");
        return;
    }
    // Both ends are stored as the first of their month, so a window starting 10/06/2023 is stored
    // as 01/06/2023.
    row.setDate(u"INICIO_MEDIAS", QDate(window.start.year(), window.start.month(), 1));
    row.setDate(u"FIM_MEDIAS", QDate(window.end.year(), window.end.month(), 1));
}

Money CalculateItemRows(const ReflexSources& sources, const Row& caseRecord, const QString& item,
                        const TableDef& table, const QString& condition,
                        const std::function<void(ItemBase&, Row&)>& compute) {
    const qint64 caseId = caseRecord.integer(u"PROCESSO_ID");
    const RowStore store(sources.database);
    // condition is pasted into the SQL text after the case filter, while the case id is bound as a
    // parameter.
    std::vector<Row> rows = store.select(table, QStringLiteral("PROCESSO_ID = ? AND ") + condition,
                                         {QVariant::fromValue(caseId)});
    // The single ItemBase is built before the loop, so a missing contract period throws before any
    // row is updated. An empty selection asks for no rest add-on.
    ItemBase base(sources, caseRecord, !rows.empty() && IsYes(rows.front().text(u"SOBRE_RSR")),
                  item);
    for (Row& row : rows) {
        compute(base, row);
        store.update(row);
        // Pending events are processed between rows, not only once the last row is stored.
        sources.services.processPendingEvents();
    }
    // The total is read back with the same condition, so it sums the values just stored.
    return SumItemColumn(sources.database, table.name, QStringLiteral("VALOR_DEVIDO"), caseId,
                         condition);
}

} // namespace quorra
