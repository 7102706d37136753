#include "core/engine/IncomeTaxItem.h"

#include "base/BrazilianFormat.h"
#include "base/Error.h"
#include "core/database/RowStore.h"
#include "core/engine/ChosenTotals.h"
#include "core/engine/ItemMonthAmounts.h"
#include "core/engine/ItemSupport.h"
#include "core/engine/ItemTotals.h"
#include "core/engine/StatementServices.h"

#include <algorithm>

namespace quorra {

namespace {

// The rate and deduction of the band the whole base falls in; limits compare as four-decimal
// amounts. A base up to the exemption limit keeps rate and deduction 0.
void ChooseBand(Money base, const IncomeTaxBands& bands, BandTax& result) {
    if (base <= Money::fromReal(bands.exemptionLimit))
        return;
    for (size_t band = 0; band < bands.limits.size(); ++band) {
        if (base <= Money::fromReal(bands.limits[band])) {
            result.rate = bands.rates[band];
            result.deduction = Money::fromReal(bands.deductions[band]);
            return;
        }
    }
    result.rate = bands.topRate;
    result.deduction = Money::fromReal(bands.topDeduction);
}

void StoreBandTax(Row& incomeTax, const BandTax& tax, QStringView rate, QStringView deduction,
                  QStringView amount) {
    incomeTax.setDecimal(rate, tax.rate);
    incomeTax.setMoney(deduction, tax.deduction);
    incomeTax.setMoney(amount, tax.tax);
}

} // namespace

BandTax IncomeTaxItem::taxByBand(Money base, const QDate& date) {
    BandTax result;
    if (base <= Money())
        return result;
    const auto bands =
        date.isValid() ? m_lookup.incomeTaxBands(date.year(), date.month()) : std::nullopt;
    if (!bands) {
        throw CalculationError(
            QStringLiteral("Não Existe Alíquota de IR para a data %1.").arg(DateText(date)));
    }
    ChooseBand(base, *bands, result);
    const Money tax =
        Money::roundedToCents(base.toReal() * result.rate / 100 - result.deduction.toReal());
    result.tax = std::max(tax, Money());
    return result;
}

Money IncomeTaxItem::calculateIncomeTax(const Row& caseRecord) {
    const qint64 caseId = caseRecord.integer(u"PROCESSO_ID");
    const QDate contractEnd = caseRecord.date(u"DATA_FIM_PACTO");
    const Money inss = m_totals.inssEmployeeTotal(caseId);
    // A missing row reads as empty: nothing is chosen, and there is no row to store into.
    Row incomeTax = CaseItemRow(m_database, QStringLiteral("TAB_IR"), caseId);

    static constexpr ItemChoice kPrincipal[] = {{ClaimItem::Notice, u"IND_AVISO_PREVIO"},
                                                {ClaimItem::Salary, u"IND_SALARIO"},
                                                {ClaimItem::Vacation, u"IND_FERIAS"},
                                                {ClaimItem::Overtime, u"IND_HORA_EXTRA"},
                                                {ClaimItem::NightPremium, u"IND_NOTURNO"},
                                                {ClaimItem::UnhealthyPremium, u"IND_INSALUBRIDADE"},
                                                {ClaimItem::HazardPremium, u"IND_PERICULOSIDADE"},
                                                {ClaimItem::WeeklyRest, u"IND_RSR"}};
    MonthlyCorrection* const correction = m_services.monthlyCorrection();
    // Under today's law the part of an amount that is interest inside the SELIC is not taxed.
    const auto taxable = [&](const ItemChoice& choice) {
        const Money chosen = ChosenTotal(m_totals, caseRecord, incomeTax, choice);
        if (!correction)
            return chosen;
        return chosen - SumOverMonths(ItemMonthAmounts(m_services, choice.item, chosen, caseId),
                                      [&](const StatementMonth& month) {
                                          return month.correctionFactor.value_or(0) -
                                                 correction->taxableIndex(month.year, month.month);
                                      });
    };
    Money total;
    for (const ItemChoice& choice : kPrincipal)
        total += taxable(choice);
    // The 13th salary and the interest are taxed apart, each from the lowest band and without
    // the INSS deduction; under today's law the interest is not taxed.
    const Money thirteenth = taxable({ClaimItem::Thirteenth, u"IND_13_SALARIO"});
    const Money interest = correction ? Money()
                                      : ChosenTotal(m_totals, caseRecord, incomeTax,
                                                    {ClaimItem::Interest, u"IND_JUROS"});

    const Money base = total - inss;
    const BandTax principalTax = taxByBand(base, contractEnd);
    const BandTax thirteenthTax = taxByBand(thirteenth, contractEnd);
    const BandTax interestTax = taxByBand(interest, contractEnd);
    const Money tax = principalTax.tax + thirteenthTax.tax + interestTax.tax;

    incomeTax.setMoney(u"TOTAL_CALCULO", total);
    incomeTax.setMoney(u"INSS_EMPREGADO", inss);
    incomeTax.setMoney(u"BASE_CALCULO", base);
    StoreBandTax(incomeTax, principalTax, u"ALIQUOTA_PRINCIPAL", u"DEDUCAO_PRINCIPAL",
                 u"IR_PRINCIPAL");
    StoreBandTax(incomeTax, thirteenthTax, u"ALIQUOTA_13_SALARIO", u"DEDUCAO_13_SALARIO",
                 u"IR_13_SALARIO");
    StoreBandTax(incomeTax, interestTax, u"ALIQUOTA_JUROS", u"DEDUCAO_JUROS", u"IR_JUROS");
    incomeTax.setMoney(u"IR", tax);
    RowStore(m_database).update(incomeTax);
    return tax;
}

} // namespace quorra
