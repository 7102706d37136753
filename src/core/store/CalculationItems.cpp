/*
 * A fixed catalogue of the sixteen calculation items, each with its caption, its switch and total
 * column names and the tables it owns, plus four fixed lists that order or pick items for the
 * window, unticking, validation and the default run. ItemInfo picks an entry by the enumeration's
 * numeric value, so the catalogue must list the items in the enumeration's order. Every array is a
 * function-local static built on first call and handed out by reference.
 */
#include "core/store/CalculationItems.h"

namespace quorra {

namespace {

using enum CalculationItem;

// Captions hold accented letters and are read as UTF-8; column and table names are plain ASCII.
// The tables keep the order given.
CalculationItemInfo Info(CalculationItem item, const char* caption, const char* flag,
                         const char* total, std::initializer_list<const char*> tables) {
    CalculationItemInfo info{item,
                             QString::fromUtf8(caption),
                             QString::fromLatin1(flag),
                             QString::fromLatin1(total),
                             {}};
    for (const char* table : tables)
        info.tables << QString::fromLatin1(table);
    return info;
}

// The whole array is built once, on the first lookup.
const std::array<CalculationItemInfo, kCalculationItemCount>& Catalogue() {
    // Indexed by the enumeration's value.
    static const std::array<CalculationItemInfo, kCalculationItemCount> items = {
        Info(Notice, "Aviso Prévio", "CALCULA_AVISO_PREVIO", "VALOR_AVISO_PREVIO",
             {"tab_aviso_previo"}),
        Info(Salary, "Salário", "CALCULA_SALARIO", "VALOR_SALARIO", {"tab_salario"}),
        Info(Thirteenth, "13º Salário", "CALCULA_13_SALARIO", "VALOR_13_SALARIO",
             {"tab_13_salario"}),
        Info(Vacation, "Férias", "CALCULA_FERIAS", "VALOR_FERIAS", {"tab_ferias"}),
        Info(Fgts, "FGTS", "CALCULA_FGTS", "VALOR_FGTS", {"TAB_FGTS"}),
        Info(Inss, "INSS", "CALCULA_INSS", "VALOR_INSS_TOTAL", {"TAB_INSS"}),
        Info(IncomeTax, "Imposto de Renda", "CALCULA_IR", "VALOR_IR", {"TAB_IR"}),
        Info(Interest, "Juros", "CALCULA_JUROS", "VALOR_JUROS", {"TAB_JUROS"}),
        Info(Overtime, "Horas Extras", "CALCULA_HORAS_EXTRAS", "VALOR_HORAS_EXTRAS",
             {"tab_horas_extras", "tab_jt_extra"}),
        Info(NightPremium, "Adicional Noturno", "CALCULA_NOTURNO", "VALOR_NOTURNO",
             {"tab_noturno", "tab_jt_noturno"}),
        Info(Unhealthy, "Adicional Insalubridade", "CALCULA_INSALUBRIDADE", "VALOR_INSALUBRIDADE",
             {"tab_insalubridade"}),
        Info(Hazard, "Adicional Periculosidade", "CALCULA_PERICULOSIDADE", "VALOR_PERICULOSIDADE",
             {"tab_periculosidade"}),
        Info(WeeklyRest, "Repouso Semanal Remunerado", "CALCULA_RSR", "VALOR_RSR", {"TAB_RSR"}),
        Info(Fines, "Multas", "CALCULA_MULTAS", "VALOR_MULTAS", {"tab_multas"}),
        Info(OtherCredits, "Outros (Crédito)", "CALCULA_OUTROS_CRED", "VALOR_OUTROS_CRED",
             {"tab_outros_credito"}),
        Info(OtherDebits, "Outros (Débito)", "CALCULA_OUTROS_DEB", "VALOR_OUTROS_DEB",
             {"tab_outros_debito"}),
    };
    return items;
}

} // namespace

const CalculationItemInfo& ItemInfo(CalculationItem item) {
    // For example Interest has the value 7, so it gets the eighth entry, whose switch is
    // CALCULA_JUROS.
    return Catalogue()[static_cast<size_t>(item)];
}

// Same order as the enumeration.
const std::array<CalculationItem, kCalculationItemCount>& ItemsInWindowOrder() {
    static const std::array<CalculationItem, kCalculationItemCount> order = {
        Notice,   Salary,       Thirteenth, Vacation, Fgts,       Inss,  IncomeTax,    Interest,
        Overtime, NightPremium, Unhealthy,  Hazard,   WeeklyRest, Fines, OtherCredits, OtherDebits};
    return order;
}

const std::array<CalculationItem, kCalculationItemCount>& ItemsInUntickOrder() {
    // The window order with Notice moved from first to after Vacation.
    static const std::array<CalculationItem, kCalculationItemCount> order = {
        Salary,   Thirteenth,   Vacation,  Notice, Fgts,       Inss,  IncomeTax,    Interest,
        Overtime, NightPremium, Unhealthy, Hazard, WeeklyRest, Fines, OtherCredits, OtherDebits};
    return order;
}

const std::array<CalculationItem, kCalculationItemCount>& ItemsInValidationOrder() {
    // The window order with Interest moved from after IncomeTax to after WeeklyRest.
    static const std::array<CalculationItem, kCalculationItemCount> order = {
        Notice,    Salary,   Thirteenth,   Vacation,   Fgts,   Inss,
        IncomeTax, Overtime, NightPremium, Unhealthy,  Hazard, WeeklyRest,
        Interest,  Fines,    OtherCredits, OtherDebits};
    return order;
}

const std::array<CalculationItem, 7>& DefaultItems() {
    // The first seven items of the enumeration, Notice through IncomeTax.
    static const std::array<CalculationItem, 7> items = {Notice, Salary, Thirteenth, Vacation,
                                                         Fgts,   Inss,   IncomeTax};
    return items;
}

bool ItemMayEndWithoutRows(CalculationItem item) {
    // Four of the sixteen items; Overtime and NightPremium among them are the only items whose
    // catalogue entries list two tables each.
    return item == Overtime || item == NightPremium || item == OtherCredits || item == OtherDebits;
}

} // namespace quorra
