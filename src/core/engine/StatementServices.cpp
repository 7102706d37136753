/*
 * Holds the working state of one case's monthly statement: open loads the statement and salary
 * history from the database and reads the case's update criterion and dates; the engine then
 * builds or reads months through ensureMonth and its wrappers; writeBack replaces the case's
 * statement rows with the months held in memory. ensureMonth takes the fixed salary from the
 * salary history, converts minimum-wage units and stores a correction factor from either the
 * monthly correction or the daily index. Minimum wages, daily indices and INSS bands are cached
 * across sessions until the database's reference version changes. Case calls require open on that
 * case first; StatementSession ties open to a final writeBack and close.
 */
#include "core/engine/StatementServices.h"

#include "base/BrazilianFormat.h"
#include "base/Calendar.h"
#include "base/Error.h"
#include "base/Feedback.h"
#include "base/Fraction.h"
#include "base/Rounding.h"
#include "core/database/Database.h"
#include "core/database/Row.h"
#include "core/database/RowStore.h"
#include "core/database/SqlStatement.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace quorra {

namespace {

const TableDef& StatementTable() {
    return CaseTable(u"TAB_DEMONSTRATIVO_MENSAL");
}

qint64 IndexKey(const QDate& date, int seriesCode) {
    // Series code in the high digits, Julian day below: series 1 on Julian day 2460000 gives
    // 102460000; keys stay apart while Julian days stay under 100,000,000.
    return static_cast<qint64>(seriesCode) * 100'000'000 + date.toJulianDay();
}

} // namespace

// Adds only the flagged columns; with no flag set the sum is 0.
Money SumOfParts(const StatementMonth& month, const MonthBaseParts& parts) {
    Money sum;
    if (parts.fixedSalary)
        sum += month.fixedSalary;
    if (parts.salaryDifference)
        sum += month.salaryDifference;
    if (parts.variableSalary)
        sum += month.variableSalary;
    if (parts.overtime)
        sum += month.overtime;
    if (parts.night)
        sum += month.nightPremium;
    if (parts.unhealthy)
        sum += month.unhealthyPremium;
    if (parts.hazard)
        sum += month.hazardPremium;
    return sum;
}

StatementServices::StatementServices(Database& database)
    : m_database(database)
    , m_lookup(database) {}

void StatementServices::deleteCaseRows(const QString& table, qint64 caseId) {
    const TableDef& definition = CaseTable(table);
    RowStore(m_database).deleteCaseRows(definition, caseId);
    // The open session's copy is cleared too, or writeBack would put the deleted statement rows
    // back; the statement table is matched by its definition's address, the salary history by
    // name.
    if (m_open && m_caseId == caseId) {
        if (&definition == &StatementTable())
            m_statement.clear();
        else if (definition.name == QLatin1String("TAB_VARIACAO_SALARIAL"))
            m_salaryHistory.clear();
    }
}

void StatementServices::deleteCaseRowsWithStatus(const QString& table, StatusSink* status,
                                                 qint64 caseId) {
    if (status)
        status->showStatus(QStringLiteral("Excluindo da Tabela ") + table);
    deleteCaseRows(table, caseId);
}

Money StatementServices::minimumWage(int month, int year) {
    const int key = YearMonthKey(year, month);
    // The cache key is year-month, while the parameters come as month, year.
    if (const auto it = m_minimumWageCache.constFind(key); it != m_minimumWageCache.cend())
        return *it;
    const auto wage = m_lookup.minimumWage(year, month);
    const Money value = Money::fromReal(wage.value_or(0.0));
    // A missing or zero wage throws and is not cached, so each later call asks the lookup again.
    if (value.isZero()) {
        throw CalculationError(
            QStringLiteral("Não Existe Salário Mínimo para a data informada(%1/%2).")
                .arg(month)
                .arg(year));
    }
    m_minimumWageCache.insert(key, value);
    return value;
}

double StatementServices::dailyIndex(const QDate& date, int seriesCode) {
    const qint64 key = IndexKey(date, seriesCode);
    if (const auto it = m_indexCache.constFind(key); it != m_indexCache.cend())
        return *it;
    // An invalid date throws without a lookup.
    const auto index = date.isValid() ? m_lookup.dailyIndex(date, seriesCode) : std::nullopt;
    if (!index) {
        throw CalculationError(
            QStringLiteral("Não Existe Índice para a data : %1.").arg(DateText(date)));
    }
    m_indexCache.insert(key, *index);
    return *index;
}

double StatementServices::correctionFactor(int seriesCode, const QDate& indexDate,
                                           const QDate& updateDate, Money value) {
    // Both indices are read before the zero checks, so a missing index throws even for a zero
    // value.
    const double base = dailyIndex(indexDate, seriesCode);
    const double current = dailyIndex(updateDate, seriesCode);
    if (value.isZero() || base == 0 || current == 0)
        return 0;
    // The ratio is rounded to 9 decimals in long double: current 1.5 over base 1.2 gives 1.25.
    const auto factor = static_cast<double>(
        RoundDecimals(9, static_cast<long double>(current) / static_cast<long double>(base)));
    // The factor is stored in the statement and written to the case file, which takes factors up
    // to Row::kMaxReal; indices that give more are damaged.
    if (!(std::fabs(factor) <= Row::kMaxReal)) {
        throw CalculationError(
            QStringLiteral("Fator de correção acima do máximo aceito entre os índices de %1 e %2.")
                .arg(DateText(indexDate), DateText(updateDate)));
    }
    return factor;
}

std::optional<InssBands> StatementServices::inssBands(int year, int month) {
    // Without an open session each call goes to the lookup and nothing is cached.
    if (!m_open)
        return m_lookup.inssBands(year, month);
    // A year is read whole once; a year without bands is still marked read, so its months keep
    // returning nullopt without another read.
    if (!m_inssYearsRead.contains(year)) {
        for (const InssBands& bands : m_lookup.inssBandsOfYear(year))
            m_inssBandsCache.insert(YearMonthKey(year, bands.month), bands);
        m_inssYearsRead.insert(year);
    }
    const auto found = m_inssBandsCache.constFind(YearMonthKey(year, month));
    if (found == m_inssBandsCache.cend())
        return std::nullopt;
    return *found;
}

Money StatementServices::inUnit(Money value, const QString& unit, int year, int month) {
    // Only unit M is converted, any other unit returns the value as it is; for M, a value of 2
    // (20000 ten-thousandths) gives twice the month's minimum wage.
    if (unit != QLatin1String("M"))
        return value;
    // A number of minimum wages of the month being built.
    return Money::fromCount(static_cast<long double>(minimumWage(month, year).units()) *
                            static_cast<long double>(value.units()) / 10000.0L);
}

Money StatementServices::ensureStatementMonth(const QDate& date, qint64 caseId) {
    // An invalid date returns 0 before any open check.
    if (!date.isValid())
        return {};
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    return ensureMonth(year, month, caseId);
}

Money StatementServices::ensureMonth(int year, int month, qint64 caseId) {
    requireOpen(caseId);
    StatementMonth* existing = m_statement.find(year, month);
    // A month with a fixed salary is taken as built and left untouched; a month at 0 is rebuilt,
    // keeping its other columns.
    if (existing && !existing->fixedSalary.isZero())
        return existing->fixedSalary;

    auto history = m_salaryHistory.find(YearMonthKey(year, month));
    // Months past the salary history take the pay of the contract-end month, when that date is
    // valid; otherwise the missing month throws.
    if (history == m_salaryHistory.end() && m_contractEnd.isValid())
        history = m_salaryHistory.find(YearMonthKey(m_contractEnd.year(), m_contractEnd.month()));
    if (history == m_salaryHistory.end())
        throw CalculationError(QStringLiteral("Variação Salarial não encontrada."));
    const SalaryHistoryMonth& pay = history->second;

    const Money fixed = inUnit(pay.fixedSalary, pay.fixedSalaryUnit, year, month);
    Money difference;
    if (!pay.paradigm.isZero()) {
        const Money paradigm = inUnit(pay.paradigm, pay.paradigmUnit, year, month);
        // The difference is paid only when the paradigm exceeds the fixed salary; it is never
        // negative.
        difference = paradigm > fixed ? paradigm - fixed : Money();
    }

    double factor = 0;
    std::optional<double> interestFactor;
    if (MonthlyCorrection* correction = monthlyCorrection()) {
        // As under the daily index, a month without a fixed salary gets the factor 0.
        const MonthFactors& factors = correction->factors(year, month);
        factor = fixed.isZero() ? 0 : factors.index;
        interestFactor = fixed.isZero() ? 0 : factors.interest;
    } else {
        // A month that ends after the update date is not corrected: its factor is that of the
        // update date against itself.
        const QDate first(year, month, 1);
        // With update date 15/06/2024, May is indexed from 01/05/2024, while June, ending on
        // 30/06, uses the update date itself, so its factor is 1 for a non-zero salary. On this
        // path interestFactor stays empty.
        const QDate indexDate = m_updateDate >= LastDayOfMonth(first) ? first : m_updateDate;
        factor = correctionFactor(1, indexDate, m_updateDate, fixed);
    }

    // Only these five columns are set; a reused month keeps all its other columns.
    StatementMonth& row = existing ? *existing : m_statement.append(year, month);
    row.fixedSalary = fixed;
    row.variableSalary = pay.variableSalary;
    row.correctionFactor = factor;
    row.interestFactor = interestFactor;
    row.salaryDifference = difference;
    return row.fixedSalary;
}

void StatementServices::ensureStatementMonths(const QDate& end, const QDate& start, qint64 caseId) {
    if (!start.isValid() || !end.isValid())
        return;
    // start, start plus a month, ... while not after end. As QDate::addMonths moves the day,
    // a day a shorter month lacks becomes that month's last and stays so: from 31/01 the months
    // go 29/02, 29/03 (which decides whether the month of end is reached).
    int year = 0;
    int month = 0;
    int day = 0;
    start.getDate(&year, &month, &day);
    int endYear = 0;
    int endMonth = 0;
    int endDay = 0;
    end.getDate(&endYear, &endMonth, &endDay);
    // Tuples compare year, then month, then day.
    while (std::tie(year, month, day) <= std::tie(endYear, endMonth, endDay)) {
        ensureMonth(year, month, caseId);
        processPendingEvents();
        if (++month > 12) {
            month = 1;
            // QDate has no year 0, so -1 is followed by 1.
            year = year == -1 ? 1 : year + 1;
        }
        // The carried day is clamped to the new month's length.
        day = std::min(day, GregorianDaysInMonth(year, month));
    }
}

double StatementServices::monthIndex(int month, int year, qint64 caseId) {
    ensureStatementMonth(QDate(year, month, 1), caseId);
    const StatementMonth* row = m_statement.find(year, month);
    // 0 when the month is missing or has no factor.
    return row && row->correctionFactor ? *row->correctionFactor : 0.0;
}

Money StatementServices::monthBase(qint64 caseId, const QDate& date, const MonthBaseParts& parts) {
    ensureStatementMonth(date, caseId);
    const StatementMonth* row =
        date.isValid() ? m_statement.find(date.year(), date.month()) : nullptr;
    if (!row)
        return {};
    Money sum = SumOfParts(*row, parts);
    // With the rest calendar, the month's ratio is applied exactly and rounded once; without it, a
    // sixth is added: 600.00 becomes 700.00.
    if (parts.oneSixth && m_restCalendar) {
        const Fraction ratio = m_restCalendar->ratio(row->year, row->month);
        sum = (Fraction::of(sum) + Fraction::of(sum) * ratio).rounded();
    } else if (parts.oneSixth) {
        const auto units = static_cast<long double>(sum.units());
        sum = Money::fromCount(units + units / 6.0L);
    }
    return sum;
}

void StatementServices::setStatementColumn(int year, int month, StatementColumn column, Money value,
                                           qint64 caseId) {
    requireOpen(caseId);
    // A month that has not been built is left alone, without error.
    if (StatementMonth* row = m_statement.find(year, month))
        row->*column = value;
}

int StatementServices::daysInMonth(int month, int year) {
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        // February has 29 days when the year divides by 4 (2024) and 28 otherwise (2023); a month
        // outside 1 to 12 gives 0.
        return year % 4 == 0 ? 29 : 28;
    default:
        return 0;
    }
}

// Unlike ensureMonth, this never builds the month.
StatementMonth& StatementServices::requireStatementMonth(int year, int month) {
    StatementMonth* row = m_statement.find(year, month);
    if (!row) {
        throw CalculationError(
            QStringLiteral("Demonstrativo Mensal para %1/%2 não encontrado.").arg(month).arg(year));
    }
    return *row;
}

void StatementServices::processPendingEvents() {
    if (m_feedback)
        m_feedback->processPendingEvents();
}

void StatementServices::requireOpen(qint64 caseId) const {
    // Also throws while another case is open.
    if (!m_open || m_caseId != caseId)
        throw Error(
            QStringLiteral("O demonstrativo mensal do processo %1 não está aberto.").arg(caseId));
}

void StatementServices::open(qint64 caseId, Feedback& feedback) {
    // A second open without close throws, so the months of two sessions never mix.
    if (m_open)
        throw Error(QStringLiteral("O demonstrativo mensal já está aberto."));
    const RowStore store(m_database);
    m_statement.clear();
    for (const Row& row : store.caseRows(StatementTable(), caseId)) {
        const StatementMonth month = StatementMonthFromRow(row);
        // append resets any month at that key, so a later duplicate row replaces the earlier one.
        m_statement.append(month.year, month.month) = month;
    }
    m_salaryHistory.clear();
    for (const Row& row : store.caseRows(CaseTable(u"TAB_VARIACAO_SALARIAL"), caseId)) {
        // A later row of the same year-month overwrites the earlier one.
        m_salaryHistory[YearMonthKey(static_cast<int>(row.integer(u"ANO")),
                                     static_cast<int>(row.integer(u"MES")))] =
            SalaryHistoryMonth{row.money(u"SALARIO_FIXO"), row.money(u"SALARIO_VARIAVEL"),
                               row.text(u"UNIDADE_SALARIO_FIXO"), row.money(u"PARADIGMA"),
                               row.text(u"UNIDADE_PARADIGMA")};
    }
    {
        // The LEFT JOIN keeps a case without an interest row; only the first result row is
        // stepped.
        StatementUse record(m_database.statement(
            QStringLiteral("SELECT P.DATA_ATUALIZACAO, P.CRITERIO_ATUALIZACAO, P.DATA_AJUIZAMENTO, "
                           "J.DATA_INICIO_JUROS FROM TAB_PROCESSO P LEFT JOIN TAB_JUROS J ON "
                           "J.PROCESSO_ID = P.PROCESSO_ID WHERE P.PROCESSO_ID = ?")));
        record->bindInteger(0, caseId);
        const bool found = record->step();
        const auto dateAt = [&](int column) {
            // A missing row or text that is not an ISO date gives an invalid date.
            return found ? QDate::fromString(record->text(column), Qt::ISODate) : QDate();
        };
        m_updateDate = dateAt(0);
        m_criterionCode = found ? record->text(1) : QString();
        // The filing date of the case; without one, the start of the interest, which the
        // interest dialog calls the filing of the lawsuit.
        m_filingDate = dateAt(2).isValid() ? dateAt(2) : dateAt(3);
    }
    // An unrecognized code falls back to Law14905 here, but monthlyCorrection checks the code
    // again and throws, so the fallback is never used silently.
    m_criterion = CriterionFromCode(m_criterionCode).value_or(CorrectionCriterion::Law14905);
    m_correction.reset();
    preloadReferenceValues();
    // caseId, feedback and m_open are set last: if anything above throws, the services stay
    // closed.
    m_caseId = caseId;
    m_feedback = &feedback;
    m_open = true;
}

MonthlyCorrection* StatementServices::monthlyCorrection() {
    // nullptr sends ensureMonth down the daily-index path.
    if (m_criterion == CorrectionCriterion::DailyIndex)
        return nullptr;
    // Built once per session; open and close reset it.
    if (m_correction)
        return &*m_correction;
    if (!CriterionFromCode(m_criterionCode)) {
        throw CalculationError(
            QStringLiteral("Critério de atualização \"%1\" desconhecido: escolha o critério em "
                           "Critérios de Atualização.")
                .arg(m_criterionCode));
    }
    if (!m_filingDate.isValid()) {
        throw CalculationError(
            QStringLiteral("O critério %1 exige a data de ajuizamento da ação: informe-a em "
                           "Critérios de Atualização.")
                .arg(CriterionTitle(m_criterion)));
    }
    if (!m_updateDate.isValid())
        throw CalculationError(QStringLiteral("Informe a data de atualização do processo."));
    m_correction.emplace(m_criterion, m_filingDate, m_updateDate,
                         MonthlyCorrection::ReadRates(m_database));
    return &*m_correction;
}

void StatementServices::preloadReferenceValues() {
    // What was read of the reference tables is kept from one session to the next (the cases of
    // a batch, "Calcular" again) until a reference table may have changed.
    const Database::ReferenceVersion version = m_database.referenceVersion();
    if (m_referenceVersion == version)
        return;
    // The version is dropped first, so a read that throws leaves the caches marked stale.
    m_referenceVersion.reset();
    m_indexCache.clear();
    m_inssBandsCache.clear();
    m_inssYearsRead.clear();
    // A run asks for the minimum wage of nearly every month of the contract: one read of the
    // small table instead of one per month. Indices are read day by day when asked (a look-up by
    // key costs less than reading every first day of the whole table).
    m_minimumWageCache.clear();
    StatementUse wages(
        m_database.statement(QStringLiteral("SELECT Ano, Mes, SalMin FROM VALORES")));
    while (wages->step()) {
        const Money wage = Money::fromReal(wages->variant(2).toDouble());
        // Zero wages are skipped, so minimumWage still throws for their months.
        if (!wage.isZero())
            m_minimumWageCache.insert(
                YearMonthKey(wages->variant(0).toInt(), wages->variant(1).toInt()), wage);
    }
    // Only a complete read is kept: a read that failed is made again by the next session.
    m_referenceVersion = version;
}

void StatementServices::writeBack() {
    Transaction transaction(m_database);
    const TableDef& table = StatementTable();
    // Every statement row of the case is deleted and re-inserted from memory, in key order, inside
    // one transaction; commit is reached only after the last insert.
    RowStore(m_database).deleteCaseRows(table, m_caseId);
    SqlStatement& insert = m_database.statement(InsertStatementOf(table));
    // as_const selects the const overload of months().
    for (const StatementMonth* month : std::as_const(m_statement).months()) {
        StatementUse use(insert);
        BindStatementMonth(*month, m_caseId, insert);
        use->step();
    }
    transaction.commit();
}

void StatementServices::close() {
    // The reference caches are kept for the next session; only the case's state is dropped.
    m_open = false;
    m_correction.reset();
    m_feedback = nullptr;
    m_statement.clear();
    m_salaryHistory.clear();
}

StatementSession::StatementSession(StatementServices& services, qint64 caseId, Feedback& feedback)
    : m_services(services) {
    // If open throws, the constructor fails and the destructor never runs.
    m_services.open(caseId, feedback);
}

StatementSession::~StatementSession() {
    if (!m_open)
        return;
    // An error is on its way to the user: keep what was built, as far as the database lets us.
    try {
        m_services.writeBack();
    } catch (...) {
    }
    m_services.close();
}

void StatementSession::close() {
    // m_open is cleared first so the destructor neither writes nor closes again; a failed
    // writeBack still closes the services before the error propagates.
    m_open = false;
    try {
        m_services.writeBack();
    } catch (...) {
        m_services.close();
        throw;
    }
    m_services.close();
}

} // namespace quorra
