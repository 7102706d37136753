/*
 * Keeps a case's monthly statement in memory as a map from year-month key to StatementMonth, and
 * converts months to and from rows of TAB_DEMONSTRATIVO_MENSAL. Three tables pair column names
 * with the StatementMonth members they fill: text flags, money columns and scaled integers.
 * Columns() resolves those names to column positions once. StatementMonthFromRow and
 * BindStatementMonth then walk the same resolved lists, so a pair added to a table is both read
 * and written. Statement orders months by key, so every listing it returns comes out in calendar
 * order.
 */
#include "core/engine/Statement.h"

#include "core/database/Row.h"
#include "core/database/Schema.h"
#include "core/database/SqlStatement.h"

#include <cmath>
#include <utility>

namespace quorra {

namespace {

using FlagColumn = std::optional<QString> StatementMonth::*;
using ScaledColumn = std::optional<qint64> StatementMonth::*;

// Text columns: a member is read only when the cell holds text, and written only when it holds a
// non-empty string.
const std::pair<const char16_t*, FlagColumn> kFlagColumns[] = {
    {u"IND_APENAS_REFLEXO_HE", &StatementMonth::onlyReflexOvertime},
    {u"IND_APENAS_REFLEXO_AN", &StatementMonth::onlyReflexNight},
    {u"IND_APENAS_REFLEXO_AI", &StatementMonth::onlyReflexUnhealthy},
    {u"IND_APENAS_REFLEXO_AP", &StatementMonth::onlyReflexHazard},
    {u"IND_APENAS_REFLEXO_RSR", &StatementMonth::onlyReflexWeeklyRest},
};

// Money columns: a cell without an integer reads as 0, and every one is bound on write, 0
// included.
const std::pair<const char16_t*, StatementColumn> kMoneyColumns[] = {
    {u"SALARIO_FIXO", &StatementMonth::fixedSalary},
    {u"SALARIO_VARIAVEL", &StatementMonth::variableSalary},
    {u"SALARIO", &StatementMonth::salary},
    {u"AVISO_PREVIO", &StatementMonth::notice},
    {u"DECIMO_TERCEIRO_SALARIO", &StatementMonth::thirteenthSalary},
    {u"FERIAS", &StatementMonth::vacation},
    {u"HORA_EXTRA", &StatementMonth::overtime},
    {u"SALARIO_HE_DIURNO", &StatementMonth::dayOvertimeHourValue},
    {u"SALARIO_HE_NOTURNO", &StatementMonth::nightOvertimeHourValue},
    {u"FGTS", &StatementMonth::fgts},
    {u"INSS", &StatementMonth::inss},
    {u"INSS_EMPREGADOR", &StatementMonth::inssEmployer},
    {u"INSS_RAT", &StatementMonth::inssRat},
    {u"INSS_TERCEIROS", &StatementMonth::inssThirdParties},
    {u"NOTURNO", &StatementMonth::nightPremium},
    {u"SALARIO_HORA_NOTURNO", &StatementMonth::nightHourPremium},
    {u"INSALUBRIDADE", &StatementMonth::unhealthyPremium},
    {u"PERICULOSIDADE", &StatementMonth::hazardPremium},
    {u"OUTROS_CREDITO", &StatementMonth::otherCredits},
    {u"OUTROS_DEBITO", &StatementMonth::otherDebits},
    {u"RSR", &StatementMonth::weeklyRest},
    {u"DIFERENCA_SALARIAL", &StatementMonth::salaryDifference},
};

// Integer columns in hundredths or ten-thousandths: a cell without an integer leaves the member
// empty, and an empty member stays unbound.
const std::pair<const char16_t*, ScaledColumn> kScaledColumns[] = {
    {u"NUMERO_MEDIO_HE_DIURNO", &StatementMonth::dayOvertimeHours},
    {u"NUMERO_MEDIO_HE_NOTURNO", &StatementMonth::nightOvertimeHours},
    {u"ALIQUOTA_INSS", &StatementMonth::inssRate},
    {u"ALIQUOTA_INSS_EMPREGADOR", &StatementMonth::inssEmployerRate},
    {u"ALIQUOTA_INSS_RAT", &StatementMonth::inssRatRate},
    {u"ALIQUOTA_INSS_TERCEIROS", &StatementMonth::inssThirdPartiesRate},
    {u"NUMERO_MEDIO_HN", &StatementMonth::nightHours},
};

const TableDef& StatementTableDef() {
    return CaseTable(u"TAB_DEMONSTRATIVO_MENSAL");
}

// The positions of the statement's columns in its rows, found once: a run converts every month
// of the statement, and a search by name for each of its forty columns would cost more than the
// write itself.
struct StatementColumns {
    int caseId;
    int year;
    int month;
    int correctionFactor;
    int interestFactor;
    std::vector<std::pair<int, FlagColumn>> flags;
    std::vector<std::pair<int, StatementColumn>> money;
    std::vector<std::pair<int, ScaledColumn>> scaled;
};

template <typename Member, size_t N>
std::vector<std::pair<int, Member>> Resolve(const std::pair<const char16_t*, Member> (&names)[N]) {
    std::vector<std::pair<int, Member>> resolved;
    for (const auto& [name, member] : names)
        resolved.emplace_back(StatementTableDef().indexOf(QStringView(name)), member);
    return resolved;
}

const StatementColumns& Columns() {
    // The lambda runs once, on first use; the language makes that initialization happen once even
    // under concurrent first calls.
    static const StatementColumns columns = [] {
        const TableDef& table = StatementTableDef();
        return StatementColumns{table.indexOf(u"PROCESSO_ID"),  table.indexOf(u"ANO"),
                                table.indexOf(u"MES"),          table.indexOf(u"INDICE_CM"),
                                table.indexOf(u"INDICE_JUROS"), Resolve(kFlagColumns),
                                Resolve(kMoneyColumns),         Resolve(kScaledColumns)};
    }();
    return columns;
}

// Only an integer cell gives a value; null, text or real cells give nullopt, which callers turn
// into 0 or an empty member.
std::optional<qint64> IntegerAt(const Row& row, int index) {
    if (const auto* value = std::get_if<qint64>(&row.value(index)))
        return *value;
    return std::nullopt;
}

// Month 0 of a year would otherwise share its key with December of the year before.
bool IsMonthNumber(int month) {
    return month >= 1 && month <= 12;
}

} // namespace

StatementMonth* Statement::find(int year, int month) {
    if (!IsMonthNumber(month))
        return nullptr;
    // Same key as StatementMonth::key: March 2023 is 2023*12+3 = 24279, and keys grow by one per
    // month, so map order is calendar order.
    const auto it = m_months.find(year * 12 + month);
    return it == m_months.end() ? nullptr : &it->second;
}

const StatementMonth* Statement::find(int year, int month) const {
    if (!IsMonthNumber(month))
        return nullptr;
    const auto it = m_months.find(year * 12 + month);
    return it == m_months.end() ? nullptr : &it->second;
}

StatementMonth& Statement::append(int year, int month) {
    StatementMonth fresh;
    fresh.year = year;
    fresh.month = month;
    // insert_or_assign replaces a month already at that key with the fresh one, so every column
    // but year and month returns to its default; open relies on this when it assigns a loaded row
    // over the result.
    return m_months.insert_or_assign(fresh.key(), fresh).first->second;
}

std::vector<const StatementMonth*> Statement::months() const {
    std::vector<const StatementMonth*> result;
    result.reserve(m_months.size());
    for (const auto& [key, month] : m_months)
        result.push_back(&month);
    return result;
}

std::vector<StatementMonth*> Statement::months() {
    std::vector<StatementMonth*> result;
    result.reserve(m_months.size());
    for (auto& [key, month] : m_months)
        result.push_back(&month);
    return result;
}

std::vector<const StatementMonth*> Statement::monthsBetween(int firstKey, int lastKey) const {
    std::vector<const StatementMonth*> result;
    // lower_bound jumps to the first key at or after firstKey; a firstKey above lastKey gives an
    // empty list.
    for (auto it = m_months.lower_bound(firstKey); it != m_months.end() && it->first <= lastKey;
         ++it)
        result.push_back(&it->second);
    return result;
}

Money Statement::correctedSum(StatementColumn column) const {
    // Each month's unit count times its factor is summed in long double, so fractions of a unit
    // are kept until Money::fromCount converts the total.
    long double count = 0;
    for (const auto& [key, month] : m_months) {
        if (month.correctionFactor)
            count += static_cast<long double>((month.*column).units()) * *month.correctionFactor;
    }
    return Money::fromCount(count);
}

StatementMonth StatementMonthFromRow(const Row& row) {
    const StatementColumns& columns = Columns();
    StatementMonth month;
    // A year or month cell that is not an integer reads as 0; a month 0 is then never matched by
    // find, which rejects it.
    month.year = static_cast<int>(IntegerAt(row, columns.year).value_or(0));
    month.month = static_cast<int>(IntegerAt(row, columns.month).value_or(0));
    for (const auto& [index, member] : columns.flags) {
        if (const auto* text = std::get_if<QString>(&row.value(index)))
            month.*member = *text;
    }
    for (const auto& [index, member] : columns.money)
        month.*member = Money::fromUnits(IntegerAt(row, index).value_or(0));
    for (const auto& [index, member] : columns.scaled)
        month.*member = IntegerAt(row, index);
    // Factors are taken only from real cells; an integer or null cell leaves the factor empty.
    if (const auto* factor = std::get_if<double>(&row.value(columns.correctionFactor)))
        month.correctionFactor = *factor;
    if (const auto* factor = std::get_if<double>(&row.value(columns.interestFactor)))
        month.interestFactor = *factor;
    return month;
}

void BindStatementMonth(const StatementMonth& month, qint64 caseId, SqlStatement& insert) {
    const StatementColumns& columns = Columns();
    insert.bindInteger(columns.caseId, caseId);
    insert.bindInteger(columns.year, month.year);
    insert.bindInteger(columns.month, month.month);
    for (const auto& [index, member] : columns.flags) {
        // An empty string is left unbound, so it comes back from the table as an empty member, not
        // as an empty string.
        if (month.*member && !(month.*member)->isEmpty())
            insert.bindText(index, *(month.*member));
    }
    for (const auto& [index, member] : columns.money)
        insert.bindInteger(index, (month.*member).units());
    for (const auto& [index, member] : columns.scaled) {
        if (month.*member)
            insert.bindInteger(index, *(month.*member));
    }
    if (month.correctionFactor)
        insert.bindReal(columns.correctionFactor, *month.correctionFactor);
    if (month.interestFactor)
        insert.bindReal(columns.interestFactor, *month.interestFactor);
}

} // namespace quorra
