#pragma once

#include "base/Money.h"
#include "core/engine/ReflexSources.h"

#include <QDate>
#include <QString>
#include <functional>

namespace quorra {

class Row;
struct NightReflexDetail;
struct TableDef;
struct OvertimeReflexDetail;

// Salary parts of a base: the fixed salary, the salary difference and the variable salary.
struct SalaryParts {
    bool fixed = false;
    bool difference = false;
    bool variable = false;
};

// The SOBRE_* choices of a notice, 13th-salary or vacation row: its salary parts, the reflexes
// it takes and whether the weekly-rest add-on applies.
struct BaseChoice {
    SalaryParts salary;
    bool overtime = false;
    bool night = false;
    bool unhealthy = false;
    bool hazard = false;
    bool rest = false;

    static BaseChoice fromRow(const Row& row);
};

// A new 13th-salary or vacation row bases on the fixed salary alone: SOBRE_SALARIO_FIXO "S" and
// every other SOBRE_* flag "N".
void SetDefaultBaseChoice(Row& row);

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
    ReflexRule reflexRule() const { return m_rule; }
    // A window of the case's rule from start to end whose hours take the hour value of
    // hourValueMonth under the courts' rule.
    ReflexWindow window(const QDate& start, const QDate& end, const QDate& hourValueMonth) const {
        return {start, end, hourValueMonth, m_rule};
    }

    // The chosen parts of the month of date. The month is built even when nothing is chosen.
    Money monthParts(const QDate& date, const SalaryParts& parts);
    // The average of each chosen part over the months of the window (months without pay count).
    Money averageParts(const QDate& start, const QDate& end, const SalaryParts& parts);
    // The reflexes the row chooses and the case computes: overtime and night work averaged over
    // the window, the unhealthy-work premium of (year, month) and the hazard premium, both at the
    // dismissal. The details, when given, receive the averages of the overtime and night reflexes.
    Money reflexes(const BaseChoice& choice, const ReflexWindow& window, int year, int month,
                   OvertimeReflexDetail* overtimeDetail = nullptr,
                   NightReflexDetail* nightDetail = nullptr);

    // The base of a reference month (13th salary, notice): its fixed salary and salary
    // difference, the variable salary averaged over the window, and the reflexes over that
    // window, the unhealthy-work premium taken in year.
    Money referenceMonthBase(const BaseChoice& choice, const ReflexWindow& window,
                             const QDate& reference, int year,
                             OvertimeReflexDetail* overtimeDetail = nullptr,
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
    ReflexRule m_rule = ReflexRule::AsBefore;
};

// Stores the averages of the overtime and night reflexes in a notice, 13th-salary or vacation
// row when stored is true, and leaves them empty otherwise (the 13th salary and vacation had
// none before the courts' rule; the notice always has them).
void StoreReflexDetails(Row& row, bool stored, const OvertimeReflexDetail& overtime,
                        const NightReflexDetail& night);
// Stores the months of the window in INICIO_MEDIAS and FIM_MEDIAS under the courts' rule, and
// leaves them empty as before.
void StoreReflexWindow(Row& row, bool courtPractice, const ReflexWindow& window);

// Computes the case's rows of an item table that condition selects ("IND_CALCULA = 'S'"), in key
// order: compute fills each row, which is then stored. The first row's SOBRE_RSR decides the
// weekly-rest add-on for all of them. Returns the sum of their VALOR_DEVIDO.
Money CalculateItemRows(const ReflexSources& sources, const Row& caseRecord, const QString& item,
                        const TableDef& table, const QString& condition,
                        const std::function<void(ItemBase&, Row&)>& compute);

} // namespace quorra
