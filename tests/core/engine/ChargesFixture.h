#pragma once

#include "base/BrazilianFormat.h"
#include "base/Error.h"
#include "core/engine/EarningsFixture.h"

#include <array>
#include <initializer_list>
#include <ostream>

namespace quorra::test {

// Cases of a table print as what they describe. The tests keep their cases in the unnamed
// namespace, where the printer looks for this.
namespace {
template <typename Case>
requires requires(const Case& c) {
    c.what;
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}
} // namespace

// The message of the CalculationError that action throws; empty when it throws none.
template <typename Action> QString CalculationMessage(Action action) {
    try {
        action();
    } catch (const CalculationError& error) {
        return error.message();
    }
    return {};
}

// The earnings fixture with what the charges read besides the statement: the stored totals of
// the items, the INSS and income-tax bands (the reference tables start empty) and the case
// record as the run hands it over.
class ChargesFixture : public EarningsFixture {
protected:
    // The case with the fixed salary in every month of its salary history.
    void insertContract(const QDate& start, const QDate& end, const QDate& update, Money salary);
    // The case record as stored.
    Row caseRecord() const;
    // Sets one column of the stored case record (a CALCULA_ flag, say) to a text.
    void setCaseText(QStringView column, const QString& value);
    // Sets the CALCULA_ flags of the items the case computes to "S".
    void computeItems(std::initializer_list<const char16_t*> flags);
    // Sets S/N columns of a row to "S".
    static void choose(Row& row, std::initializer_list<const char16_t*> columns);
    // The case's first row of a case table.
    Row stored(const QString& table) const;
    // An item row that holds a stored total in column (its key, if any, in January 2004).
    void insertTotal(const QString& table, QStringView column, Money value);

    // A FAIXASINSS month; a band without limit has limit 0.
    void insertInssBands(int year, int month, const std::array<double, 5>& limits,
                         const std::array<double, 5>& rates);
    // A FAIXASIR month with its exemption limit, three bands and the top band.
    void insertIncomeTaxBands(int year, int month, double exemptionLimit,
                              const std::array<double, 3>& limits,
                              const std::array<double, 3>& rates,
                              const std::array<double, 3>& deductions, double topRate,
                              double topDeduction);

    // Writes the open statement back and closes it.
    void closeStatement();
};

} // namespace quorra::test
