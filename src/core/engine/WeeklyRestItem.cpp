#include "core/engine/WeeklyRestItem.h"

#include "base/Calendar.h"
#include "base/TextHelpers.h"
#include "core/engine/ItemSupport.h"
#include "core/engine/StatementServices.h"
#include "core/engine/WeeklyRestCalendar.h"

namespace quorra {

namespace {

const QString kTable = QStringLiteral("TAB_RSR");

} // namespace

Money WeeklyRestItem::calculateWeeklyRest(qint64 caseId, const QDate& contractStart,
                                          const QDate& contractEnd) {
    const Row rest = CaseItemRow(m_database, kTable, caseId);
    const auto covers = [&rest](const char16_t* column) { return IsYes(rest.text(column)); };
    MonthBaseParts parts;
    parts.fixedSalary = covers(u"SOBRE_SALARIO_FIXO");
    parts.salaryDifference = covers(u"SOBRE_DIFERENCA_SALARIAL");
    parts.variableSalary = covers(u"SOBRE_SALARIO_VARIAVEL");
    parts.overtime = covers(u"SOBRE_HORA_EXTRA");
    parts.night = covers(u"SOBRE_NOTURNO");
    parts.unhealthy = covers(u"SOBRE_INSALUBRIDADE");
    parts.hazard = covers(u"SOBRE_PERICULOSIDADE");
    const QString onlyReflexes = rest.text(u"IND_APENAS_REFLEXO");
    const std::optional<WeeklyRestCalendar> calendar =
        WeeklyRestCalendar::ofRow(rest, contractStart, contractEnd);

    // The salary columns cover the whole contract: every contract month needs its row.
    if ((parts.fixedSalary || parts.variableSalary || parts.salaryDifference) &&
        contractStart.isValid() && contractEnd.isValid()) {
        m_services.ensureStatementMonths(QDate(contractEnd.year(), contractEnd.month(), 1),
                                         QDate(contractStart.year(), contractStart.month(), 1),
                                         caseId);
    }

    // From the contract's start month to the last month of the statement; nothing when the
    // start month has no row.
    if (contractStart.isValid() &&
        m_services.findStatementMonth(contractStart.year(), contractStart.month())) {
        const int startKey = YearMonthKey(contractStart.year(), contractStart.month());
        for (StatementMonth* row : m_services.statement().months()) {
            if (row->key() < startKey)
                continue;
            const Money sum = SumOfParts(*row, parts);
            row->weeklyRest =
                calendar ? (Fraction::of(sum) * calendar->ratio(row->year, row->month)).rounded()
                         : Money::fromCount(static_cast<long double>(sum.units()) / 6.0L);
            row->onlyReflexWeeklyRest = FlagValue(onlyReflexes);
            m_services.processPendingEvents();
        }
    }

    m_reflexRow.reset();
    m_services.setRestCalendar(std::nullopt);
    return StoreCorrectedTotal(m_services, m_database, onlyReflexes == QLatin1String("N"),
                               &StatementMonth::weeklyRest, kTable, QStringLiteral("VALOR_DEVIDO"),
                               caseId);
}

void WeeklyRestItem::openRestReflex(bool caseComputesRest, bool rowAsksForRest, qint64 caseId,
                                    const QDate& contractStart, const QDate& contractEnd) {
    m_reflexRow.reset();
    m_services.setRestCalendar(std::nullopt);
    if (caseComputesRest && rowAsksForRest) {
        m_reflexRow = CaseItemRow(m_database, kTable, caseId);
        m_services.setRestCalendar(
            WeeklyRestCalendar::ofRow(*m_reflexRow, contractStart, contractEnd));
    }
}

QString WeeklyRestItem::restReflexFlag(const QString& column) const {
    if (!m_reflexRow)
        return QStringLiteral("N");
    return FlagOf(m_reflexRow->text(column));
}

Money WeeklyRestItem::weeklyRestTotal(qint64 caseId) {
    return FirstItemColumn(m_database, kTable, QStringLiteral("VALOR_DEVIDO"), caseId);
}

} // namespace quorra
