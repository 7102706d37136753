#pragma once

#include "base/Money.h"
#include "core/database/Database.h"
#include "core/engine/MonthlyCorrection.h"
#include "core/engine/Statement.h"
#include "core/engine/WeeklyRestCalendar.h"
#include "core/reference/ReferenceLookup.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <map>
#include <optional>

namespace quorra {

class Feedback;
class StatusSink;

// The statement columns that make up the base of a month (monthBase). Each part counts when set;
// oneSixth adds the add-on of the weekly paid rest to the whole sum: one sixth, or the month's
// ratio of rest to working days when a rest calendar is set (setRestCalendar).
struct MonthBaseParts {
    bool fixedSalary = false;
    bool salaryDifference = false;
    bool variableSalary = false;
    bool overtime = false;
    bool night = false;
    bool unhealthy = false;
    bool hazard = false;
    bool oneSixth = false;
};

// The sum of the chosen columns of a statement month, without the one-sixth add-on.
Money SumOfParts(const StatementMonth& month, const MonthBaseParts& parts);

// The statement services every calculation item uses: the monthly statement of the case being
// calculated (kept in memory while a StatementSession is open and written back when it closes),
// the month row builder, the minimum wage, the correction factor and the deletion of case rows.
class StatementServices {
public:
    explicit StatementServices(Database& database);

    // The contract dates of the case being worked on.
    QDate contractStart() const { return m_contractStart; }
    QDate contractEnd() const { return m_contractEnd; }
    void setContractStart(const QDate& date) { m_contractStart = date; }
    void setContractEnd(const QDate& date) { m_contractEnd = date; }

    // The weekly-rest add-on of the reflex bases: by this calendar's monthly ratio, or one sixth
    // without one (std::nullopt).
    void setRestCalendar(std::optional<WeeklyRestCalendar> calendar) {
        m_restCalendar = std::move(calendar);
    }
    const WeeklyRestCalendar* restCalendar() const {
        return m_restCalendar ? &*m_restCalendar : nullptr;
    }

    // Deletes every row of one case table (named in any letter case) for the case.
    void deleteCaseRows(const QString& table, qint64 caseId);
    // The same after the status "Excluindo da Tabela <table>" when a status sink is given.
    void deleteCaseRowsWithStatus(const QString& table, StatusSink* status, qint64 caseId);

    // SalMin of the month; throws CalculationError when it is missing or 0.
    Money minimumWage(int month, int year);
    // The INSS bands of the month, std::nullopt when the table has none. In a session the bands
    // are read a year at a time, once.
    std::optional<InssBands> inssBands(int year, int month);
    // RoundDecimals(9, index of updateDate / index of indexDate) of the series; 0 when value is 0
    // or an index is 0. Throws CalculationError when a day has no index.
    double correctionFactor(int seriesCode, const QDate& indexDate, const QDate& updateDate,
                            Money value);

    // The month row builder: SALARIO_FIXO of the statement month of date, building the row from
    // the salary history first when it is missing or its fixed salary is 0. 0 for a null date.
    Money ensureStatementMonth(const QDate& date, qint64 caseId);
    // ensureStatementMonth for every month from start to end (first days of months).
    void ensureStatementMonths(const QDate& end, const QDate& start, qint64 caseId);
    // INDICE_CM of the month after building it; 0 when the row has none.
    double monthIndex(int month, int year, qint64 caseId);
    // The sum of the chosen columns of the month of date, after building it.
    Money monthBase(qint64 caseId, const QDate& date, const MonthBaseParts& parts);
    // Sets one money column of an existing month; a month without a row is left alone.
    void setStatementColumn(int year, int month, StatementColumn column, Money value,
                            qint64 caseId);
    // 31, 30, or for February 29 in years divisible by 4 and 28 otherwise; 0 for a month that is
    // not 1 to 12.
    static int daysInMonth(int month, int year);

    // The criterion of the case of the open session and, under a criterion of today's law, its
    // monthly arithmetic (nullptr under the daily index). The arithmetic is set up when first
    // asked for: a case without its filing date stops there with a message.
    CorrectionCriterion criterion() const { return m_criterion; }
    MonthlyCorrection* monthlyCorrection();

    // The statement of the open session and its months by key.
    Statement& statement() { return m_statement; }
    StatementMonth* findStatementMonth(int year, int month) {
        return m_statement.find(year, month);
    }
    // The month, or CalculationError "Demonstrativo Mensal para m/y não encontrado.".
    StatementMonth& requireStatementMonth(int year, int month);

    // Lets the user interface process pending events (through the open session's feedback).
    void processPendingEvents();

    Database& database() { return m_database; }

private:
    friend class StatementSession;

    struct SalaryHistoryMonth {
        Money fixedSalary;
        Money variableSalary;
        QString fixedSalaryUnit;
        Money paradigm;
        QString paradigmUnit;
    };

    void open(qint64 caseId, Feedback& feedback);
    void preloadReferenceValues();
    void writeBack();
    void close();
    void requireOpen(qint64 caseId) const;
    double dailyIndex(const QDate& date, int seriesCode);
    // ensureStatementMonth of a month given by its numbers.
    Money ensureMonth(int year, int month, qint64 caseId);
    Money inUnit(Money value, const QString& unit, int year, int month);

    Database& m_database;
    ReferenceLookup m_lookup;
    CorrectionCriterion m_criterion = CorrectionCriterion::DailyIndex;
    QString m_criterionCode;
    QDate m_filingDate;
    std::optional<MonthlyCorrection> m_correction;
    QDate m_contractStart;
    QDate m_contractEnd;
    std::optional<WeeklyRestCalendar> m_restCalendar;

    bool m_open = false;
    qint64 m_caseId = 0;
    Feedback* m_feedback = nullptr;
    Statement m_statement;
    QDate m_updateDate;
    std::map<int, SalaryHistoryMonth> m_salaryHistory;
    // What was read of the reference tables, kept while they stay as m_referenceVersion saw them.
    std::optional<Database::ReferenceVersion> m_referenceVersion;
    QHash<qint64, double> m_indexCache; // by (series, julian day)
    QHash<int, Money> m_minimumWageCache;
    QHash<int, InssBands> m_inssBandsCache; // by YearMonthKey, for the years in m_inssYearsRead
    QSet<int> m_inssYearsRead;
};

// Opens the statement of a case in memory for the time of a calculation (or of any other use of
// the statement services) and writes it back, as one unit of work, when it closes: by close(),
// or by the destructor when an error ends the work early, so that the months built until then
// stay in the statement.
class StatementSession {
public:
    StatementSession(StatementServices& services, qint64 caseId, Feedback& feedback);
    ~StatementSession();
    StatementSession(const StatementSession&) = delete;
    StatementSession& operator=(const StatementSession&) = delete;

    void close();

private:
    StatementServices& m_services;
    bool m_open = true;
};

} // namespace quorra
