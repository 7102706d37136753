#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace quorra {

// How a case corrects its amounts to the update date and what interest it bears, as stored in
// CRITERIO_ATUALIZACAO of TAB_PROCESSO.
enum class CorrectionCriterion {
    // The daily index (series 1 of DIARIO) and the interest periods of the interest item: the only
    // rule before the criteria existed, and that of every case whose column is empty.
    DailyIndex,
    // IPCA-E with TR interest up to the filing, then the SELIC up to the update date.
    Adc58,
    // As Adc58 up to 29/08/2024, then IPCA with the taxa legal.
    Law14905,
};

// "TR", "ADC58", "LEI14905": the stored text.
QString CriterionCode(CorrectionCriterion criterion);
// The stored text (any letter case) to a criterion; empty or null text is DailyIndex; an unknown
// text is std::nullopt.
std::optional<CorrectionCriterion> CriterionFromCode(const QString& code);
// The user's name: "Tabela Única JT (TR) + juros", "ADC 58/59 (IPCA-E + SELIC)",
// "ADC 58 + Lei 14.905/2024 (TST)".
QString CriterionTitle(CorrectionCriterion criterion);

// The checks of "Critérios de Atualização": a criterion of today's law needs a filing date
// (typed, or else the start of the interest) between 1900 and 2100, not before the contract
// start. A filing after the update date is allowed: the claim is still to be filed and every
// month is pre-judicial. The message to show, or std::nullopt.
std::optional<QString> CheckCriteria(CorrectionCriterion criterion, const QDate& filingDate,
                                     const QDate& contractStart);

// The phases of a criterion of today's law for a filing and an update date, as the reports and
// the criteria dialog show them: a caption and the months it covers (whole months, by the month
// in which an amount falls due), then the note on whole months. Nothing for DailyIndex or
// without valid dates.
std::vector<std::pair<QString, QString>> CriterionPhaseTexts(CorrectionCriterion criterion,
                                                             const QDate& filingDate,
                                                             const QDate& updateDate);

} // namespace quorra
