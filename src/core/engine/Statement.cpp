#include "core/engine/Statement.h"

#include "core/database/Row.h"
#include "core/database/Schema.h"

#include <cmath>
#include <utility>

namespace quorra {

namespace {

using FlagColumn = std::optional<QString> StatementMonth::*;
using ScaledColumn = std::optional<qint64> StatementMonth::*;

const std::pair<const char16_t*, FlagColumn> kFlagColumns[] = {
    {u"IND_APENAS_REFLEXO_HE", &StatementMonth::indApenasReflexoHe},
    {u"IND_APENAS_REFLEXO_AN", &StatementMonth::indApenasReflexoAn},
    {u"IND_APENAS_REFLEXO_AI", &StatementMonth::indApenasReflexoAi},
    {u"IND_APENAS_REFLEXO_AP", &StatementMonth::indApenasReflexoAp},
    {u"IND_APENAS_REFLEXO_RSR", &StatementMonth::indApenasReflexoRsr},
};

const std::pair<const char16_t*, StatementColumn> kMoneyColumns[] = {
    {u"SALARIO_FIXO", &StatementMonth::salarioFixo},
    {u"SALARIO_VARIAVEL", &StatementMonth::salarioVariavel},
    {u"SALARIO", &StatementMonth::salario},
    {u"AVISO_PREVIO", &StatementMonth::avisoPrevio},
    {u"DECIMO_TERCEIRO_SALARIO", &StatementMonth::decimoTerceiroSalario},
    {u"FERIAS", &StatementMonth::vacation},
    {u"HORA_EXTRA", &StatementMonth::horaExtra},
    {u"SALARIO_HE_DIURNO", &StatementMonth::salarioHeDiurno},
    {u"SALARIO_HE_NOTURNO", &StatementMonth::salarioHeNoturno},
    {u"FGTS", &StatementMonth::fgts},
    {u"INSS", &StatementMonth::inss},
    {u"INSS_EMPREGADOR", &StatementMonth::inssEmpregador},
    {u"INSS_RAT", &StatementMonth::inssRat},
    {u"INSS_TERCEIROS", &StatementMonth::inssTerceiros},
    {u"NOTURNO", &StatementMonth::nightPremium},
    {u"SALARIO_HORA_NOTURNO", &StatementMonth::salarioHoraNoturno},
    {u"INSALUBRIDADE", &StatementMonth::unhealthyPremium},
    {u"PERICULOSIDADE", &StatementMonth::hazardPremium},
    {u"OUTROS_CREDITO", &StatementMonth::outrosCredito},
    {u"OUTROS_DEBITO", &StatementMonth::outrosDebito},
    {u"RSR", &StatementMonth::weeklyRest},
    {u"DIFERENCA_SALARIAL", &StatementMonth::diferencaSalarial},
};

const std::pair<const char16_t*, ScaledColumn> kScaledColumns[] = {
    {u"NUMERO_MEDIO_HE_DIURNO", &StatementMonth::numeroMedioHeDiurno},
    {u"NUMERO_MEDIO_HE_NOTURNO", &StatementMonth::numeroMedioHeNoturno},
    {u"ALIQUOTA_INSS", &StatementMonth::aliquotaInss},
    {u"ALIQUOTA_INSS_EMPREGADOR", &StatementMonth::aliquotaInssEmpregador},
    {u"ALIQUOTA_INSS_RAT", &StatementMonth::aliquotaInssRat},
    {u"ALIQUOTA_INSS_TERCEIROS", &StatementMonth::aliquotaInssTerceiros},
    {u"NUMERO_MEDIO_HN", &StatementMonth::numeroMedioHn},
};

const TableDef& StatementTableDef() {
    return CaseTable(u"TAB_DEMONSTRATIVO_MENSAL");
}

// The positions of the statement's columns in its rows, found once: a run converts every month
// of the statement, and a search by name for each of its forty columns would cost more than the
// write itself.
struct StatementColumns {
    int processoId;
    int ano;
    int mes;
    int indiceCm;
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
    static const StatementColumns columns = [] {
        const TableDef& table = StatementTableDef();
        return StatementColumns{table.indexOf(u"PROCESSO_ID"), table.indexOf(u"ANO"),
                                table.indexOf(u"MES"),         table.indexOf(u"INDICE_CM"),
                                Resolve(kFlagColumns),         Resolve(kMoneyColumns),
                                Resolve(kScaledColumns)};
    }();
    return columns;
}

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
    for (auto it = m_months.lower_bound(firstKey); it != m_months.end() && it->first <= lastKey;
         ++it)
        result.push_back(&it->second);
    return result;
}

Money Statement::correctedSum(StatementColumn column) const {
    long double count = 0;
    for (const auto& [key, month] : m_months) {
        if (month.indiceCm)
            count += static_cast<long double>((month.*column).units()) * *month.indiceCm;
    }
    return Money::fromCount(count);
}

StatementMonth StatementMonthFromRow(const Row& row) {
    const StatementColumns& columns = Columns();
    StatementMonth month;
    month.ano = static_cast<int>(IntegerAt(row, columns.ano).value_or(0));
    month.mes = static_cast<int>(IntegerAt(row, columns.mes).value_or(0));
    for (const auto& [index, member] : columns.flags) {
        if (const auto* text = std::get_if<QString>(&row.value(index)))
            month.*member = *text;
    }
    for (const auto& [index, member] : columns.money)
        month.*member = Money::fromUnits(IntegerAt(row, index).value_or(0));
    for (const auto& [index, member] : columns.scaled)
        month.*member = IntegerAt(row, index);
    if (const auto* factor = std::get_if<double>(&row.value(columns.indiceCm)))
        month.indiceCm = *factor;
    return month;
}

Row StatementMonthToRow(const StatementMonth& month, qint64 caseId) {
    const StatementColumns& columns = Columns();
    Row row(StatementTableDef());
    row.setValue(columns.processoId, caseId);
    row.setValue(columns.ano, qint64{month.ano});
    row.setValue(columns.mes, qint64{month.mes});
    for (const auto& [index, member] : columns.flags) {
        if (month.*member && !(month.*member)->isEmpty())
            row.setValue(index, *(month.*member));
    }
    for (const auto& [index, member] : columns.money)
        row.setValue(index, (month.*member).units());
    for (const auto& [index, member] : columns.scaled) {
        if (month.*member)
            row.setValue(index, *(month.*member));
    }
    if (month.indiceCm)
        row.setValue(columns.indiceCm, *month.indiceCm);
    return row;
}

} // namespace quorra
