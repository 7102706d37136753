#pragma once

#include "base/Feedback.h"
#include "base/Money.h"
#include "core/database/Row.h"
#include "core/engine/DataModules.h"
#include "support/FixedClock.h"
#include "support/QtPrinters.h"
#include "support/RecordingPrompts.h"
#include "support/TestFolders.h"

#include <QDate>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace quorra::test {

// An expected amount written as an exact decimal text of currency units: "423.08", "-200",
// "0.0341" (1.500,5000 is "1500.5"). The text is read digit by digit with integer arithmetic, so
// that what a test expects owes nothing to the conversions it checks. Anything but an optional
// minus, digits and at most four decimals after a point fails the test (and gives zero).
Money Amount(const char* decimal);

// A program folder with the case tables and the sixteen data modules, and one case (kCase)
// whose reference tables the test fills: correction index 100 on the first day of every month
// from 2000 to 2010 and on the update date unless a test says otherwise, and the minimum wages
// it inserts.
class EarningsFixture : public ::testing::Test {
protected:
    static constexpr qint64 kCase = 4711;

    EarningsFixture();

    // The case record (also stored): contract dates, update date and fixed salary in the unit;
    // every CALCULA_* flag "N".
    Row insertCase(const QDate& start, const QDate& end, const QDate& update, Money salary,
                   const QString& unit = QStringLiteral("V"));
    // A salary history row of the case.
    void insertHistory(int year, int month, Money fixed, const QString& unit = QStringLiteral("V"),
                       Money variable = {}, Money paradigm = {},
                       const QString& paradigmUnit = QStringLiteral("V"));
    // The case's salary history with the same pay in every month from start to end.
    void insertHistoryRange(const QDate& start, const QDate& end, Money fixed);
    // insertCase with that salary in every month of the contract.
    void insertContract(const QDate& start, const QDate& end, const QDate& update, Money salary);
    // A row of a case table for the case, filled by the test and then stored.
    Row newRow(const QString& table) const;
    // A new row of an item with a period (ANO_INICIAL .. MES_FINAL) over months of one year and
    // IND_APENAS_REFLEXO "N".
    Row periodRow(const QString& table, int year, int firstMonth, int lastMonth) const;
    void store(const Row& row);
    std::vector<Row> rows(const QString& table) const;

    // Opens the statement session of the case (the contract dates of the case are set).
    void openStatement();
    StatementMonth& month(int year, int month);

    // The message of the CalculationError that work ends with; empty when it ends without one.
    static QString CalculationMessage(const std::function<void()>& work);

    TestProgram program;
    Database& database;
    Feedback feedback;
    FixedClock clock;
    DataModules modules;
    StatementServices& services;
    std::unique_ptr<StatementSession> session;
};

} // namespace quorra::test
