#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The case record (a row of TAB_PROCESSO): its unified case number and the checks of its dates.
namespace quorra {

class ReferenceLookup;
class Row;

// A check that refused a record: the message for the information box and the column whose
// control takes the focus.
struct RecordFailure {
    QString message;
    QString field;

    bool operator==(const RecordFailure&) const = default;
};

// NUMERO "00000", ANO "0000", VARA "000", REGIONAL "00", SEQUENCIAL "00" and DV as shown.
QString CaseNumberFieldText(const Row& record, const QString& column);
// 00123.2005.001.10.00.5
QString DisplayKey(const Row& record);
// 00123.2005.001.10.00
QString DisplayKeyWithoutCheckDigit(const Row& record);
// 00123.2005.001.10.00.QRA.XML
QString CaseFileName(const Row& record);
// The five number fields as shown, without separators: 0012320050011000.
QString CheckDigitString(const Row& record);
// The check digit of the number fields; throws Error when a field is negative.
int CaseCheckDigit(const Row& record);

// The daily monetary-correction index (series 1) has a value for the day.
bool HasDailyIndex(const ReferenceLookup& lookup, const QDate& date);

// The checks of the main window before the case record is stored, in their order (the update
// date against the dismissal, the indices, the dismissal against today and the start).
std::optional<RecordFailure> CheckCaseDates(const Row& record, const ReferenceLookup& lookup,
                                            const QDate& today);
// The first required field of a new case that is empty, in the order of the new-case dialog.
std::optional<RecordFailure> CheckRequiredFields(const Row& record);

// How a case computes the averages behind its reflexes and its first and last FGTS months, as
// stored in REGRA_REFLEXOS.
enum class ReflexRule {
    // As every case file written before the choice existed (empty or "A").
    AsBefore,
    // As the labour courts compute them ("J"): Súmula 347 of the TST, hours as entered, windows
    // of whole months.
    CourtPractice,
};
ReflexRule ReflexRuleOf(const Row& record);
// "A" or "J": the stored text.
QString ReflexRuleCode(ReflexRule rule);
// "Conforme a jurisprudência do TST" or "Como antes", as the criteria dialog names the rule.
QString ReflexRuleTitle(ReflexRule rule);

// The last-new-case file of the program folder ("NovoProcesso.txt").
QString NewCaseFieldsPath(const QString& programFolder);

} // namespace quorra
