#include "core/engine/IncomeTaxItem.h"

#include "base/BrazilianFormat.h"
#include "base/Error.h"
#include "base/TextHelpers.h"
#include "core/database/RowStore.h"
#include "core/engine/ChosenTotals.h"
#include "core/engine/ItemMonthAmounts.h"
#include "core/engine/ItemSupport.h"
#include "core/engine/ItemTotals.h"
#include "core/engine/StatementServices.h"

#include <QStringList>
#include <algorithm>
#include <set>

namespace quorra {

namespace {

// A table amount as a four-decimal amount, times months (exact: the product of whole units).
Money TableAmount(double amount, int months) {
    const Money single = Money::fromReal(amount);
    return Money::fromUnits(single.units() * months);
}

// The rate and deduction of the band the whole base falls in; limits compare as four-decimal
// amounts, multiplied by months for accumulated income. A base up to the exemption limit keeps
// rate and deduction 0.
void ChooseBand(Money base, const IncomeTaxBands& bands, int months, BandTax& result) {
    if (base <= TableAmount(bands.exemptionLimit, months))
        return;
    for (size_t band = 0; band < bands.limits.size(); ++band) {
        if (base <= TableAmount(bands.limits[band], months)) {
            result.rate = bands.rates[band];
            result.deduction = TableAmount(bands.deductions[band], months);
            return;
        }
    }
    result.rate = bands.topRate;
    result.deduction = TableAmount(bands.topDeduction, months);
}

constexpr ItemChoice kPrincipal[] = {{ClaimItem::Notice, u"IND_AVISO_PREVIO"},
                                     {ClaimItem::Salary, u"IND_SALARIO"},
                                     {ClaimItem::Vacation, u"IND_FERIAS"},
                                     {ClaimItem::Overtime, u"IND_HORA_EXTRA"},
                                     {ClaimItem::NightPremium, u"IND_NOTURNO"},
                                     {ClaimItem::UnhealthyPremium, u"IND_INSALUBRIDADE"},
                                     {ClaimItem::HazardPremium, u"IND_PERICULOSIDADE"},
                                     {ClaimItem::WeeklyRest, u"IND_RSR"}};

// The columns that only accumulated income fills; the month's table leaves them empty.
constexpr const char16_t* kAccumulatedColumns[] = {
    u"NUMERO_MESES", u"TABELA_RRA",   u"DESPESAS_RRA",    u"REDUCAO_RRA", u"TOTAL_ANO",
    u"INSS_ANO",     u"DESPESAS_ANO", u"DEPENDENTES_ANO", u"BASE_ANO",    u"ALIQUOTA_ANO",
    u"DEDUCAO_ANO",  u"REDUCAO_ANO",  u"IR_ANO"};

// One part of accumulated income: the earlier years' or the payment year's.
struct TaxedPart {
    Money earnings;
    Money inss;
    Money costs;
    Money dependants;
    int months = 0;
    BandTax tax;
    Money reduction;

    Money base() const { return earnings - inss - costs - dependants; }
    Money due() const { return tax.tax - reduction; }
};

QString PercentText(double rate) {
    return FormatFixed(rate, 2) + QStringLiteral(" %");
}

// The table of a month with every limit and deduction times months, as the report shows it.
QString MultipliedTableText(const IncomeTaxBands& bands, int months) {
    const auto amount = [&](double value) { return FormatMoney(TableAmount(value, months)); };
    QStringList parts{QStringLiteral("até %1 isento").arg(amount(bands.exemptionLimit))};
    for (size_t band = 0; band < bands.limits.size(); ++band) {
        if (bands.limits[band] <= 0)
            continue;
        parts << QStringLiteral("até %1: %2 - %3")
                     .arg(amount(bands.limits[band]), PercentText(bands.rates[band]),
                          amount(bands.deductions[band]));
    }
    parts << QStringLiteral("acima: %1 - %2")
                 .arg(PercentText(bands.topRate), amount(bands.topDeduction));
    return parts.join(QStringLiteral("; "));
}

// costs × part ÷ whole, to the ten-thousandth; 0 when the whole is not positive.
Money ShareOf(Money costs, Money part, Money whole) {
    if (whole <= Money() || part <= Money())
        return Money();
    return Money::fromCount(static_cast<long double>(costs.units()) *
                            static_cast<long double>(part.units()) /
                            static_cast<long double>(whole.units()));
}

void StoreBandTax(Row& incomeTax, const BandTax& tax, QStringView rate, QStringView deduction,
                  QStringView amount) {
    incomeTax.setDecimal(rate, tax.rate);
    incomeTax.setMoney(deduction, tax.deduction);
    incomeTax.setMoney(amount, tax.tax);
}

} // namespace

Money IncomeTaxReduction(Money income, Money tax, int months, const QDate& paymentDate) {
    if (paymentDate < QDate(2026, 1, 1) || tax <= Money() || months < 1)
        return Money();
    // Up to 5.000,00 of income a month the reduction reaches 312,89 (the tax of 5.000,00 by the
    // table of 2026), so the tax is 0; from there to 7.350,00 it falls as 978,62 − 0,133145 ×
    // income; above 7.350,00 there is none.
    const Money reduction = [&] {
        if (income <= TableAmount(5000, months))
            return TableAmount(312.89, months);
        if (income >= TableAmount(7350, months))
            return Money();
        return Money::roundedToCents(TableAmount(978.62, months).toReal() -
                                     0.133145L * income.toReal());
    }();
    return std::clamp(reduction, Money(), tax);
}

BandTax IncomeTaxItem::taxByBand(Money base, const QDate& date, int months) {
    BandTax result;
    if (base <= Money())
        return result;
    const auto bands =
        date.isValid() ? m_lookup.incomeTaxBands(date.year(), date.month()) : std::nullopt;
    if (!bands) {
        throw CalculationError(
            QStringLiteral("Não Existe Alíquota de IR para a data %1.").arg(DateText(date)));
    }
    ChooseBand(base, *bands, std::max(months, 1), result);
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
    if (incomeTax.text(u"TIPO_TRIBUTACAO") == QLatin1String("R"))
        return calculateAccumulated(caseRecord, incomeTax);
    for (const char16_t* column : kAccumulatedColumns)
        incomeTax.setNull(column);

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

Money IncomeTaxItem::calculateAccumulated(const Row& caseRecord, Row& incomeTax) {
    const qint64 caseId = caseRecord.integer(u"PROCESSO_ID");
    const QDate payment = caseRecord.date(u"DATA_ATUALIZACAO");
    if (!payment.isValid()) {
        throw CalculationError(
            QStringLiteral("Imposto de Renda: a data de atualização não foi informada."));
    }
    const int paymentYear = payment.year();
    MonthlyCorrection* const correction = m_services.monthlyCorrection();
    // The taxed part of a month's nominal amount: its correction without interest (the interest
    // inside the SELIC under today's law; the daily index keeps interest in the interest item).
    const auto taxedFactor = [&](const StatementMonth& month) -> double {
        return correction ? correction->taxableIndex(month.year, month.month)
                          : month.correctionFactor.value_or(0);
    };
    const auto earlier = [&](const StatementMonth& month) { return month.year < paymentYear; };

    TaxedPart before;
    TaxedPart current;
    // The interest the claim bears, which is not taxed: that inside the SELIC of each chosen
    // amount and the interest item whenever the case computes it (the dialog's box is only for
    // the month's table).
    Money untaxedInterest =
        IsYes(caseRecord.text(u"CALCULA_JUROS")) ? m_totals.interestTotal(caseId) : Money();
    std::set<int> monthsCounted;
    const auto add = [&](const ItemChoice& choice, bool thirteenth) {
        const Money chosen = ChosenTotal(m_totals, caseRecord, incomeTax, choice);
        const auto amounts = ItemMonthAmounts(m_services, choice.item, chosen, caseId);
        // The taxed amount is the item's total less the interest inside it, as under the
        // month's table; the earlier years take their months' share and the payment year the
        // rest, which holds the rounding of the stored total and any amount without a month.
        const Money interest =
            correction ? SumOverMonths(amounts,
                                       [&](const StatementMonth& month) {
                                           return month.correctionFactor.value_or(0) -
                                                  correction->taxableIndex(month.year, month.month);
                                       })
                       : Money();
        const Money taxed = chosen - interest;
        const bool anyEarlier = std::ranges::any_of(
            amounts, [&](const MonthAmount& amount) { return earlier(*amount.month); });
        const bool anyCurrent = std::ranges::any_of(
            amounts, [&](const MonthAmount& amount) { return !earlier(*amount.month); });
        Money earlierPart;
        if (anyEarlier && !anyCurrent)
            earlierPart = taxed;
        else if (anyEarlier)
            earlierPart = SumOverMonths(amounts, [&](const StatementMonth& month) {
                return earlier(month) ? taxedFactor(month) : 0.0;
            });
        before.earnings += earlierPart;
        current.earnings += taxed - earlierPart;
        untaxedInterest += std::max(interest, Money());
        for (const MonthAmount& amount : amounts) {
            if (amount.units == 0 || !earlier(*amount.month))
                continue;
            // Each competence month counts once; the 13th salary of a year counts as one
            // further month of that year (key month 13).
            monthsCounted.insert(amount.month->year * 100 +
                                 (thirteenth ? 13 : amount.month->month));
        }
    };
    for (const ItemChoice& choice : kPrincipal)
        add(choice, false);
    add({ClaimItem::Thirteenth, u"IND_13_SALARIO"}, true);
    before.months = static_cast<int>(monthsCounted.size());
    current.months = 1;

    // The claimant's INSS: that of the earlier months, the rest to the payment year.
    const Money inss = m_totals.inssEmployeeTotal(caseId);
    if (!inss.isZero()) {
        long double count = 0;
        for (const StatementMonth* month : std::as_const(m_services.statement()).months()) {
            if (earlier(*month))
                count += static_cast<long double>(month->inss.units()) *
                         month->correctionFactor.value_or(0);
        }
        before.inss = Money::fromCount(count);
        current.inss = inss - before.inss;
    }

    // The costs and fees deduct in proportion to the amounts received: each part its share, and
    // the share of the untaxed interest deducts from nothing.
    const Money costs = std::max(incomeTax.money(u"DESPESAS_JUDICIAIS"), Money());
    const Money received =
        std::max(before.earnings, Money()) + std::max(current.earnings, Money()) + untaxedInterest;
    before.costs = ShareOf(costs, before.earnings, received);
    current.costs = ShareOf(costs, current.earnings, received);

    // Dependants deduct only from the payment year's part, taxed by the month's table; the
    // accumulated income deducts the INSS (and alimony) alone.
    const qint64 dependants = std::max<qint64>(incomeTax.integer(u"NUMERO_DEPENDENTES"), 0);
    if (dependants > 0 && current.earnings > Money()) {
        const auto bands = m_lookup.incomeTaxBands(paymentYear, payment.month());
        if (!bands) {
            throw CalculationError(
                QStringLiteral("Não Existe Alíquota de IR para a data %1.").arg(DateText(payment)));
        }
        current.dependants =
            Money::fromUnits(Money::fromReal(bands->dependantDeduction).units() * dependants);
    }

    for (TaxedPart* part : {&before, &current}) {
        if (part->earnings <= Money() || part->months == 0)
            continue;
        part->tax = taxByBand(part->base(), payment, part->months);
        part->reduction =
            IncomeTaxReduction(part->earnings - part->costs, part->tax.tax, part->months, payment);
    }
    const Money tax = before.due() + current.due();
    QString table;
    if (before.months > 0) {
        if (const auto bands = m_lookup.incomeTaxBands(paymentYear, payment.month()))
            table = MultipliedTableText(*bands, before.months);
    }

    incomeTax.setMoney(u"TOTAL_CALCULO", before.earnings);
    incomeTax.setMoney(u"INSS_EMPREGADO", before.inss);
    incomeTax.setMoney(u"BASE_CALCULO", before.base());
    incomeTax.setInteger(u"NUMERO_MESES", before.months);
    if (table.isEmpty())
        incomeTax.setNull(u"TABELA_RRA");
    else
        incomeTax.setText(u"TABELA_RRA", table);
    incomeTax.setMoney(u"DESPESAS_RRA", before.costs);
    StoreBandTax(incomeTax, before.tax, u"ALIQUOTA_PRINCIPAL", u"DEDUCAO_PRINCIPAL",
                 u"IR_PRINCIPAL");
    incomeTax.setMoney(u"REDUCAO_RRA", before.reduction);
    incomeTax.setMoney(u"IR_PRINCIPAL", before.due());
    // The 13th salary is inside the parts and interest is never taxed.
    StoreBandTax(incomeTax, BandTax(), u"ALIQUOTA_13_SALARIO", u"DEDUCAO_13_SALARIO",
                 u"IR_13_SALARIO");
    StoreBandTax(incomeTax, BandTax(), u"ALIQUOTA_JUROS", u"DEDUCAO_JUROS", u"IR_JUROS");
    incomeTax.setMoney(u"TOTAL_ANO", current.earnings);
    incomeTax.setMoney(u"INSS_ANO", current.inss);
    incomeTax.setMoney(u"DESPESAS_ANO", current.costs);
    incomeTax.setMoney(u"DEPENDENTES_ANO", current.dependants);
    incomeTax.setMoney(u"BASE_ANO", current.base());
    StoreBandTax(incomeTax, current.tax, u"ALIQUOTA_ANO", u"DEDUCAO_ANO", u"IR_ANO");
    incomeTax.setMoney(u"REDUCAO_ANO", current.reduction);
    incomeTax.setMoney(u"IR_ANO", current.due());
    incomeTax.setMoney(u"IR", tax);
    RowStore(m_database).update(incomeTax);
    return tax;
}

} // namespace quorra
