#pragma once

#include "base/Money.h"

#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace quorra {

class Row;
class SqlStatement;

// One month of the monthly statement (a row of TAB_DEMONSTRATIVO_MENSAL). Money columns start
// at 0; the other columns start empty. Hour counts are hundredths (DECIMAL(6, 2)) and rates
// ten-thousandths of a percent (DECIMAL(7, 4)).
struct StatementMonth {
    int year = 0;
    int month = 0;
    std::optional<QString> onlyReflexOvertime;
    std::optional<QString> onlyReflexNight;
    std::optional<QString> onlyReflexUnhealthy;
    std::optional<QString> onlyReflexHazard;
    std::optional<QString> onlyReflexWeeklyRest;
    Money fixedSalary;
    Money variableSalary;
    std::optional<double> correctionFactor;
    Money salary;
    Money notice;
    Money thirteenthSalary;
    Money vacation;
    Money overtime;
    std::optional<qint64> dayOvertimeHours;
    Money dayOvertimeHourValue;
    std::optional<qint64> nightOvertimeHours;
    Money nightOvertimeHourValue;
    Money fgts;
    Money inss;
    std::optional<qint64> inssRate;
    Money inssEmployer;
    std::optional<qint64> inssEmployerRate;
    Money inssRat;
    std::optional<qint64> inssRatRate;
    Money inssThirdParties;
    std::optional<qint64> inssThirdPartiesRate;
    Money nightPremium;
    std::optional<qint64> nightHours;
    Money nightHourPremium;
    Money unhealthyPremium;
    Money hazardPremium;
    Money otherCredits;
    Money otherDebits;
    Money weeklyRest;
    Money salaryDifference;
    // Under the criteria of today's law: the month's interest per unit of its nominal amount.
    std::optional<double> interestFactor;

    int key() const { return year * 12 + month; }
};

// A money column of the statement, for the services that read or write one column.
using StatementColumn = Money StatementMonth::*;

// The statement of one case, months by year-month key.
class Statement {
public:
    StatementMonth* find(int year, int month);
    const StatementMonth* find(int year, int month) const;
    // Appends a new month with every money column at 0.
    StatementMonth& append(int year, int month);
    void clear() { m_months.clear(); }
    bool isEmpty() const { return m_months.empty(); }

    // Months in key order.
    std::vector<const StatementMonth*> months() const;
    std::vector<StatementMonth*> months();
    // Months whose key lies in [firstKey, lastKey], in key order.
    std::vector<const StatementMonth*> monthsBetween(int firstKey, int lastKey) const;

    // Sum over the months of the column times INDICE_CM, rounded to currency once at the end;
    // months without INDICE_CM are left out.
    Money correctedSum(StatementColumn column) const;

private:
    std::map<int, StatementMonth> m_months;
};

StatementMonth StatementMonthFromRow(const Row& row);
// Binds the month of the case to the statement table's insert statement (InsertStatementOf),
// whose positions are the table's columns, as RowInserter would bind the month's row: what the
// month leaves empty stays unbound, that is null.
void BindStatementMonth(const StatementMonth& month, qint64 caseId, SqlStatement& insert);

} // namespace quorra
