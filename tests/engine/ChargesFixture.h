#pragma once

#include "engine/DataModules.h"
#include "shell/BrazilianFormat.h"
#include "shell/Error.h"
#include "shell/Feedback.h"
#include "shell/UserPrompts.h"
#include "store/Row.h"
#include "support/TestFolders.h"

#include <QDate>
#include <array>
#include <memory>
#include <ostream>

namespace quorra {

// Amounts in failure messages as their four-decimal text.
inline void PrintTo(const Money& value, std::ostream* out) {
    *out << FormatFixed(value.toReal(), 4).toStdString();
}

} // namespace quorra

namespace quorra::test {

// Cases of a table print as what they describe.
template <typename Case>
requires requires(const Case& c) {
    c.what;
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

inline Money Amount(long double value) {
    return Money::fromReal(value);
}

// The message of the CalculationError that action throws; empty when it throws none.
template <typename Action> QString CalculationMessage(Action action) {
    try {
        action();
    } catch (const CalculationError& error) {
        return error.message();
    }
    return {};
}

// A case ready for the charges: the case tables, a case record with its contract and update
// date, a salary history at one fixed salary over the contract, and the correction index of
// every first of month of the contract and of the update date. The reference tables start
// empty; each test adds the bands it needs.
class ChargesCase {
public:
    static constexpr qint64 kCaseId = 4711;

    ChargesCase(const QDate& contractStart, const QDate& contractEnd, const QDate& updateDate,
                Money fixedSalary);

    Database& database() { return m_program.database(); }
    TestProgram& program() { return m_program; }
    DataModules& modules() { return m_modules; }
    TdmComuns& comuns() { return m_modules.dmComuns; }

    // The case record as stored.
    Row caseRecord();
    // Sets one column of the case record (a CALCULA_ flag, say) to a text.
    void setCaseText(QStringView column, const QString& value);

    // A row of a case table with PROCESSO_ID set; insert() stores it.
    static Row newRow(QStringView table);
    void insert(const Row& row);
    // The case's first row of a case table.
    Row stored(QStringView table);
    // An item row that holds a stored total in column (its key, if any, in January 2004).
    void insertTotal(QStringView table, QStringView column, Money value);

    // A FAIXASINSS month; a band without limit has limit 0.
    void insertInssBands(int year, int month, const std::array<double, 5>& limits,
                         const std::array<double, 5>& rates);
    // A FAIXASIR month with its exemption limit, three bands and the top band.
    void insertIncomeTaxBands(int year, int month, double exemptionLimit,
                              const std::array<double, 3>& limits,
                              const std::array<double, 3>& rates,
                              const std::array<double, 3>& deductions, double topRate,
                              double topDeduction);

    // Opens the statement of the case (closing any open one first).
    void openStatement();
    // Writes the open statement back and closes it.
    void closeStatement();

private:
    // The charges ask the user nothing.
    class NoPrompts : public UserPrompts {
    public:
        void showInfo(const QString&) override {}
        void showMessage(const QString&) override {}
        bool confirm(const QString&) override { return false; }
        void showError(const QString&) override {}
    };

    TestProgram m_program;
    NoPrompts m_prompts;
    DataModules m_modules;
    Feedback m_feedback;
    std::unique_ptr<StatementSession> m_session;
};

} // namespace quorra::test
