/*
 * Holds one case's monthly statement, ordered by an integer key in m_months. find looks up
 * year*12+month, so consecutive months get consecutive keys (2023-12 is 24288, 2024-01 is 24289)
 * and monthsBetween can select a period by key range. Rows of TAB_DEMONSTRATIVO_MENSAL are
 * converted in both directions through three tables that pair column names with member pointers,
 * so reading and writing walk the same column lists. Flag and scaled columns are optional: null
 * columns stay unset on reading, and unset members are not written.
 */
#include "engine/Statement.h"

#include "store/Row.h"
#include "store/Schema.h"

#include <cmath>
#include <utility>

namespace quorra {

namespace {

using FlagColumn = std::optional<QString> StatementMonth::*;
using ScaledColumn = std::optional<qint64> StatementMonth::*;

// Optional text flags: a null column leaves the member empty instead of holding an empty text.
const std::pair<const char16_t*, FlagColumn> kFlagColumns[] = {
    {u"IND_APENAS_REFLEXO_HE", &StatementMonth::indApenasReflexoHe},
    {u"IND_APENAS_REFLEXO_AN", &StatementMonth::indApenasReflexoAn},
    {u"IND_APENAS_REFLEXO_AI", &StatementMonth::indApenasReflexoAi},
    {u"IND_APENAS_REFLEXO_AP", &StatementMonth::indApenasReflexoAp},
    {u"IND_APENAS_REFLEXO_RSR", &StatementMonth::indApenasReflexoRsr},
};

// Money columns are read and written without a null check, unlike the flag and scaled columns.
const std::pair<const char16_t*, StatementColumn> kMoneyColumns[] = {
    {u"SALARIO_FIXO", &StatementMonth::salarioFixo},
    {u"SALARIO_VARIAVEL", &StatementMonth::salarioVariavel},
    {u"SALARIO", &StatementMonth::salario},
    {u"AVISO_PREVIO", &StatementMonth::avisoPrevio},
    {u"DECIMO_TERCEIRO_SALARIO", &StatementMonth::decimoTerceiroSalario},
    {u"FERIAS", &StatementMonth::ferias},
    {u"HORA_EXTRA", &StatementMonth::horaExtra},
    {u"SALARIO_HE_DIURNO", &StatementMonth::salarioHeDiurno},
    {u"SALARIO_HE_NOTURNO", &StatementMonth::salarioHeNoturno},
    {u"FGTS", &StatementMonth::fgts},
    {u"INSS", &StatementMonth::inss},
    {u"INSS_EMPREGADOR", &StatementMonth::inssEmpregador},
    {u"INSS_RAT", &StatementMonth::inssRat},
    {u"INSS_TERCEIROS", &StatementMonth::inssTerceiros},
    {u"NOTURNO", &StatementMonth::noturno},
    {u"SALARIO_HORA_NOTURNO", &StatementMonth::salarioHoraNoturno},
    {u"INSALUBRIDADE", &StatementMonth::insalubridade},
    {u"PERICULOSIDADE", &StatementMonth::periculosidade},
    {u"OUTROS_CREDITO", &StatementMonth::outrosCredito},
    {u"OUTROS_DEBITO", &StatementMonth::outrosDebito},
    {u"RSR", &StatementMonth::rsr},
    {u"DIFERENCA_SALARIAL", &StatementMonth::diferencaSalarial},
};

// Optional scaled integers, kept unset when the column is null.
const std::pair<const char16_t*, ScaledColumn> kScaledColumns[] = {
    {u"NUMERO_MEDIO_HE_DIURNO", &StatementMonth::numeroMedioHeDiurno},
    {u"NUMERO_MEDIO_HE_NOTURNO", &StatementMonth::numeroMedioHeNoturno},
    {u"ALIQUOTA_INSS", &StatementMonth::aliquotaInss},
    {u"ALIQUOTA_INSS_EMPREGADOR", &StatementMonth::aliquotaInssEmpregador},
    {u"ALIQUOTA_INSS_RAT", &StatementMonth::aliquotaInssRat},
    {u"ALIQUOTA_INSS_TERCEIROS", &StatementMonth::aliquotaInssTerceiros},
    {u"NUMERO_MEDIO_HN", &StatementMonth::numeroMedioHn},
};

QStringView Name(const char16_t* name) {
    // The view refers to the literal without copying it; the literals in the tables have static
    // storage, so the view stays valid.
    return QStringView(name);
}

// Month 0 of a year would otherwise share its key with December of the year before.
bool IsMonthNumber(int month) {
    return month >= 1 && month <= 12;
}

} // namespace

StatementMonth* Statement::find(int year, int month) {
    // A month outside 1 to 12 returns nullptr before any lookup.
    if (!IsMonthNumber(month))
        return nullptr;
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
    fresh.ano = year;
    fresh.mes = month;
    // insert_or_assign replaces a month already stored under the same key with this fresh one, so
    // appending a month twice discards every value set on it before.
    return m_months.insert_or_assign(fresh.key(), fresh).first->second;
}

std::vector<const StatementMonth*> Statement::months() const {
    std::vector<const StatementMonth*> result;
    result.reserve(m_months.size());
    // Pointers come out in key order, which is chronological.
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
    // Both ends are inclusive: keys 24288 to 24289 give December 2023 and January 2024 when they
    // are present, and a firstKey above lastKey gives an empty list.
    for (auto it = m_months.lower_bound(firstKey); it != m_months.end() && it->first <= lastKey;
         ++it)
        result.push_back(&it->second);
    return result;
}

Money Statement::correctedSum(StatementColumn column) const {
    long double count = 0;
    for (const auto& [key, month] : m_months) {
        // Months without a correction index are skipped, not added at face value; 10,000 units at
        // index 1.5 add 15,000 to the long double sum, which is converted once at the end.
        if (month.indiceCm)
            count += static_cast<long double>((month.*column).units()) * *month.indiceCm;
    }
    return Money::fromCount(count);
}

StatementMonth StatementMonthFromRow(const Row& row) {
    StatementMonth month;
    // ANO and MES are read as integers and narrowed to int.
    month.ano = static_cast<int>(row.integer(u"ANO"));
    month.mes = static_cast<int>(row.integer(u"MES"));
    for (const auto& [name, member] : kFlagColumns) {
        if (!row.isNull(Name(name)))
            month.*member = row.text(Name(name));
    }
    for (const auto& [name, member] : kMoneyColumns)
        month.*member = row.money(Name(name));
    for (const auto& [name, member] : kScaledColumns) {
        if (!row.isNull(Name(name)))
            month.*member = row.scaled(Name(name));
    }
    if (!row.isNull(u"INDICE_CM"))
        month.indiceCm = row.real(u"INDICE_CM");
    return month;
}

Row StatementMonthToRow(const StatementMonth& month, qint64 caseId) {
    Row row(CaseTable(u"TAB_DEMONSTRATIVO_MENSAL"));
    // The case id comes from the caller; StatementMonth itself does not hold it.
    row.setInteger(u"PROCESSO_ID", caseId);
    row.setInteger(u"ANO", month.ano);
    row.setInteger(u"MES", month.mes);
    for (const auto& [name, member] : kFlagColumns) {
        // Unset flags and scaled values are not set on the row, so the conversion only carries
        // what was read or assigned.
        if (month.*member)
            row.setText(Name(name), *(month.*member));
    }
    for (const auto& [name, member] : kMoneyColumns)
        row.setMoney(Name(name), month.*member);
    for (const auto& [name, member] : kScaledColumns) {
        if (month.*member)
            row.setScaled(Name(name), *(month.*member));
    }
    if (month.indiceCm)
        row.setReal(u"INDICE_CM", *month.indiceCm);
    return row;
}

} // namespace quorra
