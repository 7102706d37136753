/*
 * Maps the correction criteria to their stored codes and user titles, checks the dates a criterion
 * needs, and builds the caption and months pairs that describe its phases. CriterionPhaseTexts
 * works on year-month keys (year × 12 + month) and turns them back to mm/yyyy through MonthText
 * and MonthsText. The phases are cut at the filing month and, for Law14905, also at September
 * 2024.
 */
#include "core/reference/CorrectionCriterion.h"

#include "base/BrazilianFormat.h"
#include "base/Calendar.h"

#include <algorithm>

namespace quorra {

QString CriterionCode(CorrectionCriterion criterion) {
    switch (criterion) {
    case CorrectionCriterion::DailyIndex:
        return QStringLiteral("TR");
    case CorrectionCriterion::Adc58:
        return QStringLiteral("ADC58");
    case CorrectionCriterion::Law14905:
        return QStringLiteral("LEI14905");
    }
    // Reached only for a value outside the enumerators; gives an empty code.
    return {};
}

std::optional<CorrectionCriterion> CriterionFromCode(const QString& code) {
    // Trimming and upper-casing accept " adc58 " as Adc58; an empty column falls to DailyIndex.
    const QString text = code.trimmed().toUpper();
    if (text.isEmpty() || text == QLatin1String("TR"))
        return CorrectionCriterion::DailyIndex;
    if (text == QLatin1String("ADC58"))
        return CorrectionCriterion::Adc58;
    if (text == QLatin1String("LEI14905"))
        return CorrectionCriterion::Law14905;
    return std::nullopt;
}

QString CriterionTitle(CorrectionCriterion criterion) {
    switch (criterion) {
    case CorrectionCriterion::DailyIndex:
        return QStringLiteral("Tabela Única JT (TR) + juros");
    case CorrectionCriterion::Adc58:
        return QStringLiteral("ADC 58/59 (IPCA-E + SELIC)");
    case CorrectionCriterion::Law14905:
        return QStringLiteral("ADC 58 + Lei 14.905/2024 (TST)");
    }
    return {};
}

namespace {

QString MonthText(int key) {
    // Decodes a key of year × 12 + month; subtracting 1 first keeps December in its own year: 2024
    // × 12 + 12 = 24300 gives year 24299 / 12 = 2024 and month 12.
    const int year = (key - 1) / 12;
    return QStringLiteral("%1/%2").arg(key - year * 12, 2, 10, QLatin1Char('0')).arg(year);
}

QString MonthsText(int first, int last) {
    // An empty range, as the judicial phase of a claim filed after the update month, reads "não se
    // aplica".
    if (first > last)
        return QStringLiteral("não se aplica");
    if (first == last)
        return MonthText(first);
    return QStringLiteral("%1 a %2").arg(MonthText(first), MonthText(last));
}

} // namespace

std::optional<QString> CheckCriteria(CorrectionCriterion criterion, const QDate& filingDate,
                                     const QDate& contractStart) {
    if (criterion == CorrectionCriterion::DailyIndex)
        return std::nullopt;
    if (!filingDate.isValid()) {
        return QStringLiteral("O critério \"%1\" divide o cálculo na data de ajuizamento da "
                              "ação: informe-a (ou a Data Início do diálogo de Juros).")
            .arg(CriterionTitle(criterion));
    }
    if (filingDate.year() < 1900 || filingDate.year() > 2100)
        return QStringLiteral("A data de ajuizamento deve estar entre 1900 e 2100.");
    // An invalid contract start skips this check.
    if (contractStart.isValid() && filingDate < contractStart) {
        return QStringLiteral("A data de ajuizamento (%1) não pode ser anterior ao início do "
                              "pacto (%2).")
            .arg(DateText(filingDate), DateText(contractStart));
    }
    return std::nullopt;
}

std::vector<std::pair<QString, QString>> CriterionPhaseTexts(CorrectionCriterion criterion,
                                                             const QDate& filingDate,
                                                             const QDate& updateDate) {
    std::vector<std::pair<QString, QString>> lines;
    if (criterion == CorrectionCriterion::DailyIndex || !filingDate.isValid() ||
        !updateDate.isValid())
        return lines;
    // Key of September 2024, the first month of the IPCA and taxa legal phase.
    constexpr int kLawStart = YearMonthKey(2024, 9);
    const int filing = YearMonthKey(filingDate.year(), filingDate.month());
    // The month before the update month is the last whole month; the update month itself counts
    // only through the daily share below.
    const int last = YearMonthKey(updateDate.year(), updateDate.month()) - 1;
    const bool law = criterion == CorrectionCriterion::Law14905;
    // Under Law14905 the SELIC stops at August 2024, or earlier when the update comes sooner.
    const int selicLast = law ? std::min(kLawStart - 1, last) : last;
    lines.emplace_back(QStringLiteral("Ajuizamento da ação"), DateText(filingDate));
    lines.emplace_back(QStringLiteral("Pré-judicial: IPCA-E + juros TR"),
                       QStringLiteral("meses até %1").arg(MonthText(std::min(filing - 1, last))));
    lines.emplace_back(QStringLiteral("Judicial: SELIC (correção e juros)"),
                       MonthsText(filing, selicLast));
    if (law) {
        const int first = std::max(filing, kLawStart);
        QString months = MonthsText(first, last);
        // The update month's share is added when the law phase reaches it and the update is past
        // its first day. Example: filing 10/05/2020, update 15/03/2025: last is 02/2025 and first
        // 09/2024, giving "09/2024 a 02/2025 e taxa legal de 03/2025 por 14/31 dias".
        if (first <= last + 1 && updateDate.day() > 1) {
            const QString share = QStringLiteral("taxa legal de %1 por %2/%3 dias")
                                      .arg(MonthText(last + 1))
                                      .arg(updateDate.day() - 1)
                                      .arg(updateDate.daysInMonth());
            // When first is last + 1 there are no whole months, so the share stands alone.
            months = first <= last ? months + QStringLiteral(" e ") + share : share;
        }
        lines.emplace_back(QStringLiteral("Lei 14.905/2024: IPCA + taxa legal"), months);
    }
    lines.emplace_back(
        QStringLiteral("Observação"),
        QStringLiteral("Cálculo em meses inteiros: cada parcela vence no mês seguinte ao da "
                       "competência; %1 na fase judicial, embora as fontes dividam por dia "
                       "(diferença de poucos décimos de ponto percentual).")
            .arg(law ? QStringLiteral("o mês do ajuizamento e agosto/2024 contam inteiros")
                     : QStringLiteral("o mês do ajuizamento conta inteiro")));
    return lines;
}

} // namespace quorra
