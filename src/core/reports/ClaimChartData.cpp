#include "core/reports/ClaimChartData.h"

#include "core/reports/CaseReportData.h"

#include <array>
#include <cmath>
#include <map>

namespace quorra {

namespace {

// An item of the summary: its caption, its total in TAB_PROCESSO, its nominal column in the
// monthly statement (none for those without one) and its flag in TAB_JUROS (none when the
// interest never covers it).
struct ChartItem {
    const char* caption;
    const char16_t* total;
    const char16_t* statementColumn;
    const char16_t* interestFlag;
};

// The sixteen items in the order of the summary; the last five (INSS, income tax, interest and
// the debits) are no part of the years' chart.
constexpr std::array<ChartItem, 16> kItems{{
    {"Aviso Prévio", u"VALOR_AVISO_PREVIO", u"AVISO_PREVIO", u"IND_AVISO_PREVIO"},
    {"Salário", u"VALOR_SALARIO", u"SALARIO", u"IND_SALARIO"},
    {"13 Salário", u"VALOR_13_SALARIO", u"DECIMO_TERCEIRO_SALARIO", u"IND_13_SALARIO"},
    {"Férias", u"VALOR_FERIAS", nullptr, u"IND_FERIAS"},
    {"FGTS", u"VALOR_FGTS", u"FGTS", u"IND_FGTS"},
    {"Horas Extras", u"VALOR_HORAS_EXTRAS", u"HORA_EXTRA", u"IND_HORA_EXTRA"},
    {"Adicional Noturno", u"VALOR_NOTURNO", u"NOTURNO", u"IND_NOTURNO"},
    {"Adicional Insalubridade", u"VALOR_INSALUBRIDADE", u"INSALUBRIDADE", u"IND_INSALUBRIDADE"},
    {"Adicional Periculosidade", u"VALOR_PERICULOSIDADE", u"PERICULOSIDADE", u"IND_PERICULOSIDADE"},
    {"Repouso Sem. Remunerado", u"VALOR_RSR", u"RSR", u"IND_RSR"},
    {"Multas", u"VALOR_MULTAS", nullptr, u"IND_MULTAS"},
    {"Outros (crédito)", u"VALOR_OUTROS_CRED", u"OUTROS_CREDITO", nullptr},
    {"INSS", u"VALOR_INSS_TOTAL", nullptr, nullptr},
    {"Imposto de Renda", u"VALOR_IR", nullptr, nullptr},
    {"Juros", u"VALOR_JUROS", nullptr, nullptr},
    {"Outros (débito)", u"VALOR_OUTROS_DEB", nullptr, nullptr},
}};
constexpr size_t kYearItems = 12;

// Sums of one year in ten-thousandths, before the year is rounded.
struct YearSums {
    long double nominal = 0;
    long double corrected = 0;
    long double interest = 0;
};

int MonthIndex(qint64 year, qint64 month) {
    return static_cast<int>(year * 12 + month - 1);
}

} // namespace

ClaimChartData BuildClaimChartData(const CaseReportData& data) {
    const Row& record = data.caseRecord;
    ClaimChartData chart;
    for (const ChartItem& item : kItems) {
        const Money amount = record.money(item.total);
        if (!amount.isZero())
            chart.items.push_back({QString::fromUtf8(item.caption), amount});
    }

    // The interest: a rate for the whole base (the daily index), or a factor per month.
    const bool charged = record.text(u"CALCULA_JUROS") == QLatin1String("S") && data.interest;
    const long double rate = charged ? data.interest->decimal(u"ALIQUOTA") : 0;
    const auto covered = [&](const ChartItem& item) {
        return charged && item.interestFlag &&
               data.interest->text(item.interestFlag) == QLatin1String("S");
    };

    std::map<int, const Row*> months;
    for (const Row& month : data.statement)
        months.emplace(MonthIndex(month.integer(u"ANO"), month.integer(u"MES")), &month);
    std::map<int, YearSums> years;
    // A nominal amount of a month with its correction and interest.
    const auto add = [&](const Row& month, long double nominal, bool withInterest) {
        if (month.isNull(u"INDICE_CM") || month.real(u"INDICE_CM") == 0 || nominal == 0)
            return;
        const long double corrected = nominal * month.real(u"INDICE_CM");
        YearSums& sums = years[static_cast<int>(month.integer(u"ANO"))];
        sums.nominal += nominal;
        sums.corrected += corrected;
        if (withInterest) {
            sums.interest += month.isNull(u"INDICE_JUROS") ? corrected * rate
                                                           : nominal * month.real(u"INDICE_JUROS");
        }
    };
    // A corrected total of a month brought back to its nominal amount.
    const auto addCorrected = [&](int monthIndex, Money corrected, bool withInterest) {
        const auto found = months.find(monthIndex);
        if (found == months.end() || found->second->real(u"INDICE_CM") == 0)
            return;
        add(*found->second,
            static_cast<long double>(corrected.units()) / found->second->real(u"INDICE_CM"),
            withInterest);
    };

    for (size_t i = 0; i < kYearItems; ++i) {
        const ChartItem& item = kItems[i];
        if (record.money(item.total).isZero())
            continue;
        if (item.statementColumn) {
            for (const Row& month : data.statement)
                add(month, static_cast<long double>(month.money(item.statementColumn).units()),
                    covered(item));
        } else if (QStringView(item.total) == u"VALOR_FERIAS") {
            for (const Row& period : data.vacations) {
                const QDate end = period.date(u"PERIODO_FINAL");
                addCorrected(MonthIndex(end.year(), end.month()), period.money(u"VALOR_DEVIDO"),
                             covered(item));
            }
        } else {
            const QDate dismissal = record.date(u"DATA_FIM_PACTO");
            addCorrected(MonthIndex(dismissal.year(), dismissal.month()), record.money(item.total),
                         covered(item));
        }
    }

    for (const auto& [year, sums] : years) {
        YearAmounts amounts;
        amounts.year = year;
        amounts.nominal = Money::fromCount(sums.nominal);
        amounts.correction = Money::fromCount(sums.corrected) - amounts.nominal;
        amounts.interest = Money::fromCount(sums.interest);
        if (!amounts.total().isZero())
            chart.years.push_back(amounts);
    }
    return chart;
}

double AxisStep(double max, int maxMarks) {
    if (!(max > 0) || maxMarks < 1)
        return 0;
    const double raw = max / maxMarks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= raw)
            return factor * power;
    }
    return 10 * power;
}

QString AxisAmountText(double amount) {
    const qint64 whole = static_cast<qint64>(std::llround(std::fabs(amount)));
    QString text = QString::number(whole);
    for (qsizetype at = text.size() - 3; at > 0; at -= 3)
        text.insert(at, QLatin1Char('.'));
    return (amount < 0 && whole != 0 ? QStringLiteral("-") : QString()) + text;
}

} // namespace quorra
