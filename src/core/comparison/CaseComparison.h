#pragma once

#include "base/Money.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace quorra {

struct CalculatedCase;

// A value of the general data (dates, criterion, salary) that differs between the two cases.
struct DataDifference {
    QString caption; // "Data de atualização"
    QString first;
    QString second;
};

// One total of the summary in both cases ("Salário", ..., "Total", "Líquido Reclamante").
struct ItemComparison {
    QString caption;
    Money first;
    Money second;
    // Why the totals differ, each a sentence naming the month and the values; empty when equal.
    QStringList reasons;

    Money difference() const { return second - first; }
    bool differs() const { return first != second; }
};

// A column of one month of the statement that differs, with its values as texts (money exact
// to the ten-thousandth, indexes to nine decimals) and, for money, the difference.
struct ColumnDifference {
    QString caption;
    QString first;
    QString second;
    QString difference; // empty for a column that is not money
};

struct MonthComparison {
    int year = 0;
    int month = 0;
    std::vector<ColumnDifference> columns;
    QStringList reasons;
};

struct CaseComparison {
    QString firstName;
    QString secondName;
    QString firstKey; // the case key as the reports print it
    QString secondKey;
    std::vector<DataDifference> data;
    std::vector<ItemComparison> items;   // the sixteen items, then the total and the net amount
    std::vector<MonthComparison> months; // only the months that differ, in month order

    bool identical() const;
};

// Compares two calculated cases: the second against the first (differences are second − first).
CaseComparison CompareCases(const CalculatedCase& first, const CalculatedCase& second);

// An amount exact to the ten-thousandth, grouped: "-1.234,5600".
QString ExactMoneyText(Money amount);

} // namespace quorra
