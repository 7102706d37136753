#pragma once

#include "engine/EarningModules.h"
#include "shell/Money.h"

#include <QDate>
#include <QString>

namespace quorra {

class Row;
struct NightReflexDetail;
struct OvertimeReflexDetail;

// The SOBRE_* choices of a notice, 13th-salary or vacation row: the parts of its base.
struct BaseChoice {
    bool fixedSalary = false;
    bool salaryDifference = false;
    bool variableSalary = false;
    bool overtime = false;
    bool night = false;
    bool unhealthy = false;
    bool hazard = false;
    bool rest = false;

    static BaseChoice FromRow(const Row& row);
};

// A new 13th-salary or vacation row bases on the fixed salary alone: SOBRE_SALARIO_FIXO "S" and
// every other SOBRE_* flag "N".
void SetDefaultBaseChoice(Row& row);

// Salary parts of a base: the fixed salary, the salary difference and the variable salary.
struct SalaryParts {
    bool fixed = false;
    bool difference = false;
    bool variable = false;
};

// Builds the bases of the notice, the 13th salary and vacation for one case: the salary parts of
// a month or their averages over a window, and the reflexes of overtime, night work and the
// premiums. Each part gets the one-sixth add-on of the weekly paid rest when the case computes
// weekly rest, the item asks for it and the case's TAB_RSR row covers that part.
class ItemBase {
public:
    // Reads the case id, the contract and the CALCULA_* flags from the case record and opens the
    // weekly-rest reflex. item names the item in the error about a missing contract period.
    ItemBase(const ReflexSources& sources, const Row& caseRecord, bool itemAsksForRest,
             const QString& item);

    qint64 caseId() const { return m_caseId; }
    QDate contractStart() const { return m_contractStart; }
    QDate contractEnd() const { return m_contractEnd; }

    // The chosen parts of the month of date. The month is built even when nothing is chosen.
    Money monthParts(const QDate& date, const SalaryParts& parts);
    // The average of each chosen part over the months of the window (months without pay count).
    Money averageParts(const QDate& start, const QDate& end, const SalaryParts& parts);
    // The reflexes the row chooses and the case computes: overtime and night work averaged over
    // the window, the unhealthy-work premium of (year, month) and the hazard premium, both at the
    // dismissal. The details, when given, receive the averages of the overtime and night reflexes.
    Money reflexes(const BaseChoice& choice, const QDate& start, const QDate& end, int year,
                   int month, OvertimeReflexDetail* overtimeDetail = nullptr,
                   NightReflexDetail* nightDetail = nullptr);

private:
    bool restAddOn(const char* column) const;

    ReflexSources m_sources;
    qint64 m_caseId = 0;
    QDate m_contractStart;
    QDate m_contractEnd;
    bool m_computesOvertime = false;
    bool m_computesNight = false;
    bool m_computesUnhealthy = false;
    bool m_computesHazard = false;
};

} // namespace quorra
